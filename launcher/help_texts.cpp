#include "help_texts.h"

#include <initializer_list>

#include "launcher_state.h"
#include "object_numbers.h"

namespace {

constexpr char16_t cr = u'\r';

// The heading, its rule of underscores with the empty line after it, then the lines.
std::u16string help_lines(const char16_t* heading, int rule_length, std::initializer_list<const char16_t*> lines) {
  std::u16string text = heading;
  text += cr;
  text.append(static_cast<std::size_t>(rule_length), u'_');
  text += cr;
  text += cr;
  for (const char16_t* line : lines) {
    text += line;
    text += cr;
  }
  return text;
}

}  // namespace

std::u16string about_box_text() {
  std::u16string text = program.product_title + u" (Editor)";
  text += cr;
  text += program.version_text;
  text += cr;
  text += program.about_line_c;
  text += cr;
  text += program.about_line_d;
  text += cr;
  text += cr;
  text += program.about_line_a;
  text += cr;
  return text;
}

std::u16string about_box_caption() { return u"About " + program.product_title; }

std::u16string help_box_caption() { return program.product_title + u" - Hilfe zu ..."; }

std::u16string help_text(int command) {
  switch (command) {
    case cmd_help_programs:
      return help_lines(
          u" Programme und Grafikdateien", 35,
          {u"Damit das Projekt portable bleibt, müssen alle Setups, Tools",
           u"Links etc. sowie alle Grafikdateien in die Ordner",
           u"QOR\\Public\\Data\\progs&docs und pics kopiert werden.",
           u"Beispiel-Dateien wie Grafiken, Links und Urls sind bereits",
           u"vorhanden und können bequem über integrierte OpenFile-",
           u"Requester eingebunden werden. QOR startet bereits mit einem",
           u"Beispiel-Menü und soll die Möglichkeiten zeigen, welche", u"Sie mit diesem Werkzeug haben."});
    case cmd_help_projects:
      return help_lines(
          u" Projekte", 12,
          {u"Wie lege ich ein neues Projekt an? Ganz einfach:", u"Kopieren Sie den Ordner Projekte 1 unter QOR an",
           u"einen gewünschten Ort. Der Name Projekte 1 kann",
           u"nach dem Kopieren beliebig umbenannt werden. In diesem",
           u"Ordner wird dann einfach QOR aufgerufen (man kann",
           u"sich eine Verknüpfung zur zweiten QOR.exe erstellen).",
           u"So haben Sie nur noch die Arbeit, Softwareeinträge etc.",
           u"abzuändern und dann wie beim ersten Projekt alle Daten",
           u"im Ordner Public auf eine CD zu brennen oder auf einen", u"anderen Datenträger zu kopieren."});
    case cmd_help_graphics:
      return help_lines(
          u" Tipps zu Grafikdateien", 26,
          {u"Für eine gute Performance sollten die Grafikdateien,",
           u"wenn möglich, bestimmte Größen nicht überschreiten.",
           u"Hintergundbilder sollten, ob x- oder y-Bereich, nicht",
           u"mehr als 800 Pixel haben. Symbole sollten, ob x- oder", u"y-Bereich nicht mehr als 512 Pixel haben.",
           u"Das sind nur Richtwerte. Es lohnt in der Regel der Auf-",
           u"wand nicht, wegen 150 Pixel mehr, die Grafikdatei zu be-",
           u"arbeiten. An den Beispieldateien sehen Sie, wie gut", u"PNG-Dateien durch Transparenz dargestellt werden.",
           u"PNG/GIF unterstützen Transparenz im Gegensatz zu", u"JPG-Dateien. GIF-Dateien sind zwar viel kleiner als",
           u"PNG-Dateien, jedoch liegt die Farbtiefe nur bei 256 Farben."});
    default: return u"";
  }
}
