#pragma once

#include "core/ListColumn.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

// A band report as the print forms describe it: A4 pages, bands of fixed height whose
// elements are placed in millimetres from the band's top left corner (the left margin).
namespace report {

struct Font {
    // Pixels as on a 96-dpi screen, the way the forms give their title fonts.
    enum class Unit { Points, Pixels };
    QString family = QStringLiteral("Arial");
    double size = 10;
    Unit unit = Unit::Points;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

struct TextStyle {
    Font font;
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Without it a text that is too long is cut with an ellipsis, so it never spills.
    bool wordWrap = false;
    // A single line too long for its place is set in a smaller font (down to half its size)
    // before it is cut: column titles are read in full.
    bool shrinkToFit = false;
};

struct Label {
    QRectF rect;
    QString text;
    TextStyle style;
};

// The current row's values of the named fields, the non-empty ones joined with a blank.
struct Field {
    QRectF rect;
    QStringList fields;
    Format format = Format::Text;
    TextStyle style;
    QString unit = {}; // after a non-empty value, with a blank
    // Set as a text document (an HTML document keeps its formatting, any other text its
    // paragraphs): the band grows with it without limit and goes on across page breaks,
    // broken between its lines.
    bool flows = false;
};

// Scaled to fit its rectangle with its aspect ratio kept.
struct Image {
    QRectF rect;
    QImage image;
    Qt::Alignment alignment = Qt::AlignCenter;
};

struct SystemValue {
    enum class Kind { PrintDateTime, PageNumber };
    QRectF rect;
    Kind kind = Kind::PageNumber;
    QString prefix; // written right before the value, as given
    TextStyle style;
};

struct Line {
    QLineF line;
    double width = 0.2;
    QColor colour = Qt::black;
};

struct Frame {
    QRectF rect;
    double width = 0.2;
    QColor colour = Qt::black;
};

using Element = std::variant<Label, Field, Image, SystemValue, Line, Frame>;

struct Band {
    double height = 0;
    // Grows so its word-wrapped texts fit, at most to the height of a page.
    bool stretch = false;
    std::vector<Element> elements;
};

enum class FooterPages { EveryPage, LastPageOnly };

struct PageSetup {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins { 10, 10, 10, 10 }; // left, top, right, bottom
};

// Title: top of the first page. Column header: after the title and at the top of every
// further page. Detail: once per row. Summary: after the last row. Page footer: bottom
// of the page. Fields outside the detail band show the first row (title and the first
// column header) or the last row printed so far.
struct ReportModel {
    PageSetup page;
    std::optional<Band> title;
    std::optional<Band> columnHeader;
    std::optional<Band> detail;
    std::optional<Band> summary;
    std::optional<Band> pageFooter;
    FooterPages footerPages = FooterPages::EveryPage;
};

} // namespace report
