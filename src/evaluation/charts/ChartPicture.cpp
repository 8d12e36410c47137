/*
 * Renders a chart into an image at a given size and shows such an image as a one-page report in
 * the print preview. The chart is resized and given a white background only while it is rendered,
 * and then gets its shown size and brush back.
 */
#include "ChartPicture.h"

#include "widgets/report/PictureReport.h"
#include "widgets/report/ReportPreview.h"
#include "widgets/report/ReportRenderer.h"
#include "widgets/report/RowSource.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

QImage chartPicture(QChart* chart, const QSize& size, const QBrush& shownBackground)
{
    const QSizeF shown = chart->size();
    chart->setBackgroundBrush(Qt::white);
    chart->resize(size);
    // Activating the layout places title, axes and legend for the new size at once, before the
    // scene is rendered.
    chart->layout()->activate();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Only the chart's own rectangle of the scene, from its position over the print size, is
        // drawn onto the whole image.
        chart->scene()->render(&painter, QRectF(picture.rect()), QRectF(chart->pos(), QSizeF(size)));
    }
    chart->resize(shown);
    chart->setBackgroundBrush(shownBackground);
    return picture;
}

void previewChartPicture(QWidget* parent, const QString& title, const QImage& picture, const QString& caption)
{
    // A row source with no columns and one empty row, so the report has one row and no data of its
    // own besides the picture.
    report::TableRowSource onePicture(QStringList {}, QList<QStringList> { QStringList {} });
    report::ReportRenderer renderer(report::PictureReport { title, picture }.build(), onePicture);
    report::showPreview(renderer, parent, caption);
}
