#pragma once

#include "core/RecordType.h"

// The editor controls that differ between the company records; the company name (Edit1),
// the street (Edit2), the country (ComboBox1) and the remarks (Memo1 to Memo3) are the same.
struct FirmaControls {
    const char* plz;
    const char* ort;
    const char* telefon1;
    const char* telefon2;
    const char* fax;
    const char* email;
    const char* homepage;
    const char* kundenNr;
};

// What sets one company record (manufacturer, supplier) apart from the other.
struct FirmaVariant {
    QString table; // "HERSTELLER"
    QString key;   // "HIDNR"
    RecordContext* context = nullptr;
    QString name;  // the picture's hint: "Hersteller"

    QString overviewCaption;
    std::vector<GridColumn> grid;
    std::vector<SortChoice> sorts;
    QString listError;
    QString searchButton = QStringLiteral("BitBtn2");

    std::array<QString, 3> editorCaptions;
    QString firmaLabel;
    QString kundenNrLabel;
    FirmaControls controls;
    QString telephoneHint {}; // on the first and second telephone; none when empty

    QString searchCaption;
    bool companyListBlank = true; // the search's company list ends with a blank entry

    QString printTitle;
    std::vector<report::ListColumn> printColumns;
};

// The windows of a company record, all of one shape.
RecordType describeFirma(const FirmaVariant& variant);
