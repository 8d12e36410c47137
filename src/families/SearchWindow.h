#pragma once

#include "core/RecordType.h"

#include <QDialog>
#include <optional>
#include <vector>

class DateField;
class QRadioButton;
class QWidget;

// The search window of a record type. It does not search itself: it turns the entries into
// a condition and an order column for its overview, then closes.
class SearchWindow : public QDialog {
    Q_OBJECT

public:
    SearchWindow(const RecordType& type, QWidget* parent);

    void startSearch();
    void clearCriteria();

private:
    void buildWindow();
    // What the criterion's control holds: the typed text, the chosen entry, or for a list
    // of records the chosen record's key.
    QString entry(size_t criterion) const;
    // The message for a text too long to search for; empty when it fits.
    QString tooLong(size_t criterion, const QString& text) const;
    // Adds the criterion's condition; the message when its entry cannot be searched for.
    QString addEntered(SearchCondition& condition, size_t criterion) const;
    // The criterion whose radio button is chosen; none when no button is.
    std::optional<size_t> chosenCriterion() const;
    // Patient-bound lists without the user's right: the patient whose values the lists hold.
    std::optional<QString> onlyPatient() const;

    const RecordType& m_type;
    RecordContext& m_context;
    std::vector<QWidget*> m_inputs;        // one per criterion
    std::vector<QRadioButton*> m_orders;   // one per criterion; null without an order
    std::vector<DateField*> m_untils;      // one per criterion; the second date of a range
};
