/*
 * Selects the casing that TextUtility::ToCase applies, under fixed integer values.
 */
#pragma once

namespace framework {

enum class TextCaseFormat : int {
    Raw = 0,
    UpperCase = 1,
    LowerCase = 2,
    SentenceCase = 3,
    TitleCase = 4,
};

}  // namespace framework
