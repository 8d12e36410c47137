#pragma once

#include <QtGlobal>
#include <optional>

// What an editor does with its record, and what a list window allows. The record contexts
// carry the mode as the number their openers set (<Type>Modus); the windows convert it once,
// where they take it over, and work with these names.
enum class EditorMode { New, Change, Review };
enum class ListMode { Edit, Review };

// <Type>Modus 0 new, 1 change, 2 review; another number opens no record and stores nothing.
inline std::optional<EditorMode> editorModeOf(quint8 modus)
{
    switch (modus) {
    case 0:
        return EditorMode::New;
    case 1:
        return EditorMode::Change;
    case 2:
        return EditorMode::Review;
    default:
        return std::nullopt;
    }
}

inline quint8 modusOf(EditorMode mode)
{
    return quint8(mode);
}

// <Type>Modus 2 only looks; every other number edits.
inline ListMode listModeOf(quint8 modus)
{
    return modus == 2 ? ListMode::Review : ListMode::Edit;
}
