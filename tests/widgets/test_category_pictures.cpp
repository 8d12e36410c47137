/*
 * Checks the small category pictures from categoryPicture: every index from 0 below
 * categoryPictureCount must give a distinct 16 by 16 pixmap that paints some but not all of its
 * pixels. Index 0 must show a red centre. Indexes outside that range must give a null pixmap. A
 * requested size of 48 must yield a pixmap drawn at that size.
 */
#include "widgets/planner/CategoryPictures.h"

#include <QtTest>

namespace {

// Counts the pixels with any opacity; a 16 by 16 picture has 256 of them, so the bounds below mean
// the picture is only partly covered.
int paintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

} // namespace

class TestCategoryPictures : public QObject {
    Q_OBJECT

private slots:
    void categoriesHaveTheirOwnPicture()
    {
        QList<QImage> images;
        for (int index = 0; index < categoryPictureCount; ++index) {
            const QPixmap picture = categoryPicture(index);
            QVERIFY2(!picture.isNull(), qPrintable(QString::number(index)));
            QCOMPARE(picture.size(), QSize(16, 16));
            const QImage image = picture.toImage();
            // A picture covers part of its square, never nothing and never all of it.
            QVERIFY(paintedPixels(image) > 30);
            QVERIFY(paintedPixels(image) < 256);
            for (const QImage& earlier : images)
                QVERIFY(image != earlier);
            images << image;
        }
    }

    void theDoctorsCrossIsRed()
    {
        const QImage image = categoryPicture(0).toImage();
        // (8, 8) is the middle of the 16 by 16 square.
        const QColor centre = image.pixelColor(8, 8);
        QVERIFY(centre.red() > 180 && centre.green() < 80 && centre.blue() < 80);
    }

    void otherIndexesHaveNoPicture_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("none chosen") << 40;
        QTest::newRow("negative") << -1;
        // categoryPictureCount itself is one past the last valid index.
        QTest::newRow("just past the last") << categoryPictureCount;
    }

    void otherIndexesHaveNoPicture()
    {
        QFETCH(int, index);
        QVERIFY(categoryPicture(index).isNull());
    }

    void largerSizesAreDrawnAtThatSize()
    {
        const QPixmap picture = categoryPicture(3, 48);
        QCOMPARE(picture.size(), QSize(48, 48));
        // 48 is three times 16, so the area is nine times larger and the bound scales to 270; a
        // 16-pixel picture merely padded to 48 could paint at most 255 pixels and would fail.
        QVERIFY(paintedPixels(picture.toImage()) > 9 * 30);
    }
};

QTEST_MAIN(TestCategoryPictures)
#include "test_category_pictures.moc"
