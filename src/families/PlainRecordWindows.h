#pragma once

#include "EditorWindow.h"
#include "OverviewWindow.h"
#include "PrintList.h"
#include "SearchWindow.h"

// The four windows of a record type that differs from the families only in its description.
// A member declares each window class with Q_OBJECT, so it keeps its own class name, and
// inherits the constructor:
//   class THerstellerNeuForm : public PlainEditor<THerstellerNeuForm, herstellerType> {
//       Q_OBJECT
//   public:
//       using PlainEditor::PlainEditor;
//   };
// Each window is complete when its constructor returns.

using Description = const RecordType& (*)();

// A window's object name: its class name without the leading "T" ("THerstellerForm" → "HerstellerForm").
inline QString windowObjectName(const QMetaObject& meta)
{
    return QString::fromLatin1(meta.className()).mid(1);
}

template <typename Self, Description describe>
class PlainEditor : public EditorWindow {
public:
    explicit PlainEditor(QWidget* parent = nullptr)
        : EditorWindow(describe(), parent)
    {
        setObjectName(windowObjectName(Self::staticMetaObject));
        finishCreation();
    }
};

template <typename Self, Description describe>
class PlainSearch : public SearchWindow {
public:
    explicit PlainSearch(QWidget* parent = nullptr)
        : SearchWindow(describe(), parent)
    {
        setObjectName(windowObjectName(Self::staticMetaObject));
    }
};

template <Description describe>
class PlainPrintList : public PrintList {
public:
    PlainPrintList()
        : PrintList(describe())
    {
    }
};

template <typename Self, Description describe, typename Editor, typename Search>
class PlainOverview : public OverviewWindow {
public:
    explicit PlainOverview(QWidget* parent = nullptr)
        : OverviewWindow(describe(), parent)
    {
        setObjectName(windowObjectName(Self::staticMetaObject));
        finishCreation();
    }

protected:
    QDialog* createEditor() override { return new Editor(this); }
    QDialog* createSearch() override { return new Search(this); }
    std::unique_ptr<PrintList> printList() const override { return std::make_unique<PlainPrintList<describe>>(); }
};
