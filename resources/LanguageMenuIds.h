#pragma once
// The commands of the Help > 语言 pop-up: the built-in language, then at most 49 language files.
#define ID_LANGUAGE_BUILTIN 33231
#define ID_LANGUAGE_FIRST_FILE 33232
#define ID_LANGUAGE_LAST_FILE 33280
