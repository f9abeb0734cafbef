#pragma once
// The portable rules of the search: which row matches a term, and the status texts of a search.
#include <string>

// 1 when the term is not empty and the title followed directly by the keywords contains it,
// ignoring case unit by unit as the system lower-cases single characters; else 0.
int search_row_matches(const std::u16string& title, const std::u16string& keywords, const std::u16string& term);

// " Suche nach "..." war erfolgreich." with the whole term; continued: " Weitere Suche nach ...".
std::u16string search_hit_status(const std::u16string& term, int continued);
// " Suche nach "..." war NICHT erfolgreich!", a term of more than 40 characters cut to its first 40
// followed by "...".
std::u16string search_miss_status(const std::u16string& term);
inline constexpr char16_t continue_miss_status[] = u" Weitere Suche war NICHT erfolgreich!";
