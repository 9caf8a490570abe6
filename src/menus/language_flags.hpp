#pragma once
// The five interface languages as the settings show them: the text table, the stored "language"
// number, the name in its own language and a drawn flag, by language row (English 0, Vietnamese 1,
// Japanese 2, Portuguese 3, Spanish 4).
#include <string>

#include "engine/render/textures.hpp"

namespace kf {

class LanguageFlags {
public:
    static constexpr int kRows = 5;
    static constexpr int kEnglishNumber = 10;

    // Row of a stored "language" number; English's row for any number not in the table.
    static int RowOfLanguage(int languageNumber);
    // The number of the language the interface is shown in: what an absent stored "language" reads
    // as, so the settings never name another language than the one on screen.
    static int CurrentLanguageNumber();
    // Stored number of a row; English's number for any other row.
    static int LanguageOfRow(int row);
    // Text table name of a row ("English", "VietNam", "Japan", "BDN", "TBN"); English for any other row.
    static std::string TableOfRow(int row);
    // The name shown in the settings ("English", "Vietnamese", "日本語", "Português", "Español").
    static std::string NameOfRow(int row);
    // The row's flag (drawn once, then kept); English's for any other row.
    static engine::Sprite FlagOfRow(int row);
};

}  // namespace kf
