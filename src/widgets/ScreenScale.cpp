/*
 * Scales a window laid out for a 1024×768 screen to the screen it opens on, by the smaller of the
 * width and height ratios, so it may grow or shrink. scaleToScreen finds the screen and gets the
 * factor from screenFactor. scaleBy then works in a fixed order. It sets fonts first, then each
 * control through scaleControl, then layouts through scaleLayout, then the window's own size.
 * Fonts must come first: header sections and the final size hints are measured with the new fonts.
 * Check boxes and radio buttons share one proxy style per factor, which indicatorStyle keeps in a
 * cache.
 */
#include "Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

namespace look {
namespace {

int scaled(int length, double factor)
{
    // Rounds to the nearest whole number, halves away from zero: 15 × 1.25 = 18.75 gives 19.
    return int(std::lround(length * factor));
}

QSize scaled(const QSize& size, double factor)
{
    return QSize(scaled(size.width(), factor), scaled(size.height(), factor));
}

// A limit of QWIDGETSIZE_MAX means "none" and stays so.
int scaledLimit(int length, double factor)
{
    // Any limit at or above QWIDGETSIZE_MAX comes back unchanged, so an unbounded maximum is never
    // turned into a finite one.
    return length >= QWIDGETSIZE_MAX ? length : scaled(length, factor);
}

QFont scaled(QFont font, double factor)
{
    // A pixel-sized font scales its pixel size but keeps at least 1 (8 px at 0.1 gives 1, not 0).
    // A point-sized font scales without rounding. A font with neither size is returned as it came.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

void scaleLayout(QLayout* layout, double factor)
{
    // Each of the four margins is scaled and rounded on its own.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(scaled(margins.left(), factor), scaled(margins.top(), factor),
                               scaled(margins.right(), factor), scaled(margins.bottom(), factor));
    // Grid and form layouts hold separate horizontal and vertical spacings, so each is read and
    // scaled on its own. For other layouts only a positive spacing is scaled.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->setHorizontalSpacing(scaled(grid->horizontalSpacing(), factor));
        grid->setVerticalSpacing(scaled(grid->verticalSpacing(), factor));
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        form->setHorizontalSpacing(scaled(form->horizontalSpacing(), factor));
        form->setVerticalSpacing(scaled(form->verticalSpacing(), factor));
    } else if (layout->spacing() > 0) {
        layout->setSpacing(scaled(layout->spacing(), factor));
    }
    for (int i = 0; i < layout->count(); ++i) {
        // Only spacer items are resized. changeSize also sets the policies, so the old ones are
        // read first and passed back unchanged.
        QSpacerItem* spacer = layout->itemAt(i)->spacerItem();
        if (!spacer)
            continue;
        const QSizePolicy policy = spacer->sizePolicy();
        const QSize size = scaled(spacer->sizeHint(), factor);
        spacer->changeSize(size.width(), size.height(), policy.horizontalPolicy(), policy.verticalPolicy());
    }
    // Makes the layout recompute its geometry with the new margins, spacings and spacers.
    layout->invalidate();
}

// The columns and rows of a list grow with their text; on a smaller screen they keep
// their width and the list scrolls.
void scaleSections(QHeaderView* header, double factor)
{
    // Rows take the largest of their old height, the scaled height and the font height plus 2. For
    // example, 22 at 1.5 gives 33, while 22 at 0.8 stays 22.
    if (header->orientation() == Qt::Vertical) {
        const int size = header->defaultSectionSize();
        header->setDefaultSectionSize(std::max({ size, scaled(size, factor), header->fontMetrics().height() + 2 }));
        return;
    }
    // Each visible column takes the largest of its width, the scaled width and its size hint.
    // Hidden columns are not resized.
    for (int section = 0; section < header->count(); ++section) {
        const int size = header->sectionSize(section);
        if (!header->isSectionHidden(section))
            header->resizeSection(section, std::max({ size, scaled(size, factor), header->sectionSizeHint(section) }));
    }
}

// The style draws check boxes and radio buttons with indicators of its own fixed size; these
// grow with the text beside them. One style per factor, kept for the program's run.
class ScaledIndicatorStyle : public QProxyStyle {
public:
    // The base is a new instance of the application's current style, created by its name;
    // QProxyStyle takes ownership of its base style. Parenting the proxy to the application makes
    // it live until the application is destroyed.
    explicit ScaledIndicatorStyle(double factor)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
        , m_factor(factor)
    {
        setParent(qApp);
    }

    // Only the indicator sizes and the gap between indicator and label are scaled; every other
    // metric passes through unchanged.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return scaled(value, m_factor);
        default:
            return value;
        }
    }

private:
    double m_factor;
};

QStyle* indicatorStyle(double factor)
{
    // The cache is keyed by the factor in thousandths (1.25 gives 1250), so factors that match to
    // three places share one style. If a style is destroyed, its QPointer becomes null and a new
    // style is made on the next call.
    static std::map<int, QPointer<QStyle>> styles;
    QPointer<QStyle>& style = styles[scaled(1000, factor)];
    if (!style)
        style = new ScaledIndicatorStyle(factor);
    return style;
}

void scaleControl(QWidget* control, double factor)
{
    if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
        control->setStyle(indicatorStyle(factor));
    // The minimum is scaled plainly; the maximum goes through scaledLimit so an unbounded side
    // stays unbounded.
    const QSize minimum = control->minimumSize();
    const QSize maximum = control->maximumSize();
    control->setMinimumSize(scaled(minimum, factor));
    control->setMaximumSize(scaledLimit(maximum.width(), factor), scaledLimit(maximum.height(), factor));
    if (auto* header = qobject_cast<QHeaderView*>(control))
        scaleSections(header, factor);
    // Label pixmaps are resampled smoothly to the scaled size, keeping their aspect ratio.
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->pixmap().isNull())
        label->setPixmap(label->pixmap().scaled(scaled(label->pixmap().size(), factor), Qt::KeepAspectRatio,
                                                Qt::SmoothTransformation));
    // A tool bar scales its own icon size. Buttons on a tool bar are skipped so their icons are
    // not scaled a second time.
    if (auto* bar = qobject_cast<QToolBar*>(control))
        bar->setIconSize(scaled(bar->iconSize(), factor));
    else if (auto* button = qobject_cast<QAbstractButton*>(control);
             button && !qobject_cast<QToolBar*>(button->parentWidget())) // those follow their bar
        button->setIconSize(scaled(button->iconSize(), factor));
}

double screenFactor(const QSize& screen)
{
    // 1920×1080 gives min(1.875, 1.40625) = 1.40625; 800×600 gives 0.78125.
    return std::min(screen.width() / 1024.0, screen.height() / 768.0);
}

void scaleBy(QWidget* window, double factor)
{
    // A factor of 1 changes nothing, so the window is left entirely untouched.
    if (qFuzzyCompare(factor, 1.0))
        return;
    // A window not sized by its code yet has the size its layout asks for.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    // The design size is read after adjustSize. A window whose minimum equals its maximum is
    // treated as fixed.
    const QSize design = window->size();
    const bool fixed = window->minimumSize() == window->maximumSize();

    // The window's own controls, not those of the windows it owns.
    QList<QWidget*> controls;
    // findChildren searches the whole tree; children whose window() is another window are left
    // out.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->window() == window)
            controls << child;

    // Every control takes its own font size times the factor, so a title set larger than
    // the body text stays larger; the sizes are all read before any is changed.
    QList<std::pair<QWidget*, QFont>> fonts { { window, window->font() } };
    for (QWidget* control : controls)
        fonts.append({ control, control->font() });
    // Setting a font spreads to children that inherit it. If a child's font were read after its
    // parent's change, it would be scaled twice.
    for (const auto& [widget, font] : fonts)
        widget->setFont(scaled(font, factor));

    for (QWidget* control : controls)
        scaleControl(control, factor);
    // Only layouts managed by widgets of this window are scaled.
    for (QLayout* layout : window->findChildren<QLayout*>())
        if (layout->parentWidget() && layout->parentWidget()->window() == window)
            scaleLayout(layout, factor);

    // The scaled design size never goes below what the rescaled layout now asks for. Fixed windows
    // use the full size hint; resizable ones use the minimum size hint.
    QSize size = scaled(design, factor);
    if (window->layout())
        size = size.expandedTo(fixed ? window->sizeHint() : window->minimumSizeHint());
    if (fixed) {
        window->setFixedSize(size);
        return;
    }
    // A resizable window's own minimum is scaled before it is resized.
    window->setMinimumSize(scaled(window->minimumSize(), factor));
    window->resize(size);
}

} // namespace

void scaleToScreen(QWidget* window)
{
    // A window not yet on a screen uses the primary screen. With no screen at all, the window is
    // left unchanged.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        scaleBy(window, screenFactor(screen->size()));
}

} // namespace look
