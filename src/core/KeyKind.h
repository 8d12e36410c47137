#pragma once

// Which keys a field accepts; the widgets layer installs the matching filter.
enum class KeyKind {
    None,      // no filter
    Digits,    // postcode and other number fields
    Telephone, // telephone and fax numbers
    DecimalComma, // measured values: digits and the decimal comma
    DateParts, // year fields of some searches: digits and - . / :; other keys are swallowed silently
};
