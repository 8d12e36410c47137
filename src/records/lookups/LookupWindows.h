/*
 * Declares a window class for each lookup table, all deriving from LookupWindow with only a
 * parent-taking constructor. TDiagnoseForm alone overrides cellClicked to show a full explanation.
 * registerLookupWindows is declared here for the command setup; CommandTable is only
 * forward-declared because it is used by reference.
 */
#pragma once

#include "families/lookup/LookupWindow.h"

// A forward declaration is enough, since only a reference is used in this header.
class CommandTable;

// One window class per lookup table; each is the generic window on its table.

class TAbteilungForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TAbteilungForm(QWidget* parent = nullptr);
};

class TAnredeForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TAnredeForm(QWidget* parent = nullptr);
};

class TAnwendungForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TAnwendungForm(QWidget* parent = nullptr);
};

class TBriefAnredeForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TBriefAnredeForm(QWidget* parent = nullptr);
};

class TEinheitenForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TEinheitenForm(QWidget* parent = nullptr);
};

// The name is kept as it stands; it is still the generic window on the facharzt table.
class TFACHARZTFRM : public LookupWindow {
    Q_OBJECT
public:
    explicit TFACHARZTFRM(QWidget* parent = nullptr);
};

class TFachgebietForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TFachgebietForm(QWidget* parent = nullptr);
};

class TFunktionForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TFunktionForm(QWidget* parent = nullptr);
};

class TInformationsherkunftForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TInformationsherkunftForm(QWidget* parent = nullptr);
};

class TKBereichForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TKBereichForm(QWidget* parent = nullptr);
};

class TLandForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TLandForm(QWidget* parent = nullptr);
};

class TMWStSaetzeForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TMWStSaetzeForm(QWidget* parent = nullptr);
};

class TNamenszusatzForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TNamenszusatzForm(QWidget* parent = nullptr);
};

class TPostleitdatenForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TPostleitdatenForm(QWidget* parent = nullptr);
};

class TTitelForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TTitelForm(QWidget* parent = nullptr);
};

class TVerpackungForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TVerpackungForm(QWidget* parent = nullptr);
};

class TWirkstoffForm : public LookupWindow {
    Q_OBJECT
public:
    explicit TWirkstoffForm(QWidget* parent = nullptr);
};

// "Diagnose-Datenbank": a click on the explanation shows it whole.
class TDiagnoseForm : public LookupWindow {
    Q_OBJECT
public:
    // Passes lookups::diagnose() to the base window, like the other constructors.
    explicit TDiagnoseForm(QWidget* parent = nullptr);

protected:
    // Runs the base handling, then opens a modal memo with the whole explanation when column index
    // 4 is clicked and ERKLAERUNG is non-empty.
    void cellClicked(int row, int column) override;
};

// "Übersicht" and "Bearbeiten" ▸ "Hilfsdaten" open these in review and edit mode.
void registerLookupWindows(CommandTable& table);
