#include "project_generator.h"

#include <algorithm>
#include <utility>

#include "utf.h"

namespace {

// splitmix64: the same numbers on every compiler and C++ library, unlike <random>'s distributions.
struct rng {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
  std::size_t between(std::size_t lo, std::size_t hi) { return lo + below(hi - lo + 1); }
};

const char16_t* const title_words[] = {
    u"Übersicht", u"Bücher", u"Größe", u"Straßenkarte", u"Rechnungen", u"Programm", u"Editor", u"Kalender",
    u"Fotos", u"Musik", u"Spiele", u"Werkzeug", u"Office", u"Tabellen", u"Präsentation", u"Notizen",
    u"Wörterbuch", u"Lösungen", u"Schüler", u"Verträge", u"Steuer", u"Brief", u"Archiv", u"Datenbank",
    u"Zeichnung", u"Fahrplan", u"Grüße", u"Küche", u"Rezepte", u"Mühle", u"Ärzte", u"Öffnungszeiten",
    u"Portable", u"Viewer", u"Player", u"Manager", u"Backup", u"2024", u"Pro", u"Lite", u"für", u"und"};
const char16_t* const text_words[] = {
    u"das", u"Programm", u"zeigt", u"alle", u"Dateien", u"im", u"gewählten", u"Ordner", u"und", u"öffnet",
    u"sie", u"mit", u"einem", u"Klick", u"die", u"Einstellungen", u"werden", u"beim", u"Beenden",
    u"gespeichert", u"für", u"größere", u"Projekte", u"empfiehlt", u"sich", u"eine", u"Sicherung",
    u"vorher", u"läuft", u"ohne", u"Installation", u"vom", u"USB-Stick", u"Hinweis", u"Version", u"neu",
    u"über", u"Menü", u"Datei", u"Öffnen", u"erreichbar", u"Straße", u"Maße", u"schnell", u"übersichtlich"};
const char16_t* const keyword_words[] = {
    u"bild", u"foto", u"grafik", u"text", u"office", u"tabelle", u"musik", u"video", u"spiel", u"werkzeug",
    u"backup", u"internet", u"mail", u"pdf", u"viewer", u"editor", u"brief", u"steuer", u"büro", u"schule",
    u"lernen", u"übersetzung", u"karte", u"kalender", u"archiv", u"zip", u"system", u"netz", u"druck"};
const char16_t* const picture_kinds[] = {u".png", u".jpg", u".bmp", u".ico", u".gif"};
const char16_t* const program_kinds[] = {u".exe", u".exe", u".exe", u".pdf", u".docx", u".txt", u".bat"};
const char16_t* const parameters[] = {u"/min", u"-fullscreen", u"/s", u"--lang=de", u"-portable", u"/n /e",
                                      u"%1", u"-config Einstellungen.ini"};

template <std::size_t n>
const char16_t* pick(rng& r, const char16_t* const (&words)[n]) {
  return words[r.below(n)];
}

std::u16string number(std::size_t n) {
  std::u16string out;
  do {
    out.insert(out.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n != 0);
  return out;
}

// Cuts text to at most max units and drops trailing blanks (the file never keeps them).
void cut(std::u16string& text, std::size_t max) {
  if (text.size() > max) text.resize(max);
  while (!text.empty() && text.back() == u' ') text.pop_back();
}

std::u16string make_title(rng& r) {
  const std::size_t target = r.between(10, 60);
  std::u16string t;
  while (t.size() < target) {
    if (!t.empty()) t.push_back(u' ');
    t += pick(r, title_words);
  }
  cut(t, 60);
  return t;
}

std::u16string make_description(rng& r) {
  const std::size_t target = r.between(100, 400);
  std::u16string t;
  bool sentence_start = true;
  while (t.size() < target) {
    std::u16string word = pick(r, text_words);
    if (sentence_start) {
      if (word[0] >= u'a' && word[0] <= u'z') word[0] = static_cast<char16_t>(word[0] - 32);
    } else {
      t.push_back(u' ');
    }
    t += word;
    sentence_start = r.below(7) == 0;
    if (sentence_start) t += r.below(3) == 0 ? u".##" : u". ";
  }
  cut(t, 400);
  return t;
}

std::u16string make_keywords(rng& r) {
  std::u16string t;
  for (std::size_t i = r.between(2, 5); i > 0; --i) {
    if (!t.empty()) t.push_back(u' ');
    t += pick(r, keyword_words);
  }
  return t;
}

project_group make_group(const char16_t* name) {
  project_group g;
  g.name = name;
  return g;
}

void add(project_group& g, std::u16string key, std::u16string value) {
  g.keys.push_back(std::move(key));
  g.values.push_back(std::move(value));
}

void append_utf16le(std::string& out, std::u16string_view text) {
  for (const char16_t c : text) {
    out.push_back(static_cast<char>(c & 0xFF));
    out.push_back(static_cast<char>(c >> 8));
  }
}

}  // namespace

project_data project_generate(std::size_t entries, std::uint64_t seed, const project_shape& shape) {
  rng r{seed};
  project_data p;

  project_group system = make_group(u"System");
  add(system, u"LID", number(entries));
  add(system, u"WinX", u"120");
  add(system, u"WinY", u"64");
  add(system, u"Win_Std", u"1");
  for (std::size_t i = 0; i < 20; ++i) {
    add(system, u"Search_" + std::u16string(i < 10 ? u"0" : u"") + number(i), make_keywords(r));
  }
  project_group config = make_group(u"QOR_Config");
  add(config, u"0", u"QOR - Meine Programme");
  add(config, u"1", u"Programmübersicht");
  add(config, u"2", u"https://example.org/qor/");
  add(config, u"3", u"Sie finden die neueste Version unter example.org");
  add(config, u"4", u"hintergrund_blau.jpg");

  // Ids are given in order of creation; the user has since moved entries around in the display.
  std::vector<std::u16string> ids;
  for (std::size_t i = 1; i <= entries; ++i) ids.push_back(number(i));
  p.display_ids = ids;
  for (std::size_t i = p.display_ids.size(); i > 1; --i) std::swap(p.display_ids[i - 1], p.display_ids[r.below(i)]);
  project_group id = make_group(u"ID");
  for (const std::u16string& i : p.display_ids) add(id, i, i);

  project_group title = make_group(u"Progs_Docs_LogName");
  project_group text = make_group(u"Progs_Docs_Discription");
  project_group picture = make_group(u"Progs_Docs_Graphic");
  project_group program = make_group(u"Progs_Docs_PhyName");
  project_group parameter = make_group(u"Progs_Docs_Parameter");
  project_group keywords = make_group(u"Progs_Docs_Keywords");
  for (const std::u16string& i : ids) {
    add(title, i, make_title(r));
    // Drawn either way, so that the other texts do not depend on the shape.
    std::u16string description = make_description(r);
    add(text, i, shape.described ? std::move(description) : std::u16string());
    // One draw per statement: the order of operands of + is not fixed, and the file must not
    // depend on the compiler.
    const std::u16string picture_name = pick(r, title_words);
    add(picture, i, u"Bilder\\" + picture_name + u"_" + i + pick(r, picture_kinds));
    const std::u16string folder = pick(r, title_words);
    const std::u16string program_name = pick(r, title_words);
    add(program, i, u"Programme\\" + folder + u"\\" + program_name + pick(r, program_kinds));
    add(parameter, i, r.below(5) < 2 ? std::u16string() : std::u16string(pick(r, parameters)));
    add(keywords, i, make_keywords(r));
  }
  for (project_group* g : {&system, &config, &id, &title, &text, &picture, &program, &parameter, &keywords}) {
    p.groups.push_back(std::move(*g));
  }
  return p;
}

std::string project_bytes(const project_data& project) {
  std::string out = "\xEF\xBB\xBF\r\n";
  bool first = true;
  for (const project_group& g : project.groups) {
    if (!first) out += "\r\n";
    first = false;
    out += '[';
    utf16_append_utf8(out, g.name);
    out += "]\r\n";
    for (std::size_t i = 0; i < g.keys.size(); ++i) {
      utf16_append_utf8(out, g.keys[i]);
      out += " = ";
      utf16_append_utf8(out, g.values[i]);
      out += "\r\n";
    }
  }
  return out;
}

std::string project_bytes_utf16le(const project_data& project) {
  const std::string utf8 = project_bytes(project);
  std::string out = "\xFF\xFE";
  append_utf16le(out, utf8_to_utf16(std::string_view(utf8).substr(3)));
  return out;
}

const project_group* project_find_group(const project_data& project, const std::u16string& name) {
  for (const project_group& g : project.groups) {
    if (g.name == name) return &g;
  }
  return nullptr;
}
