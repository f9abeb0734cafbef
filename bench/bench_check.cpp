#include "bench_check.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "bench_readers.h"
#include "line_walk.h"
#include "profile_api.h"
#include "settings_file.h"
#include "utf.h"

namespace {

struct probe {
  std::u16string group;
  std::u16string key;
  std::u16string expected;
};

const std::u16string missing = u"<missing>";

std::u16string ascii_lower(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  }
  return text;
}

std::u16string ascii_upper(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  }
  return text;
}

std::vector<probe> make_probes(const project_data& project) {
  std::vector<probe> probes;
  for (const project_group& g : project.groups) {
    const std::size_t n = g.keys.size();
    // Small groups whole; of the big ones every 97th entry, the first and the last.
    const std::size_t step = n > 100 ? 97 : 1;
    for (std::size_t i = 0; i < n; i += step) probes.push_back({g.name, g.keys[i], g.values[i]});
    if (n > 0) probes.push_back({g.name, g.keys[n - 1], g.values[n - 1]});
    if (n > 0) {
      const std::size_t k = n > 1 ? 1 : 0;
      probes.push_back({ascii_lower(g.name), ascii_upper(g.keys[k]), g.values[k]});
      probes.push_back({ascii_upper(g.name), ascii_lower(g.keys[k]), g.values[k]});
    }
    probes.push_back({g.name, u"no_such_key", missing});
  }
  probes.push_back({u"No_Such_Group", u"1", missing});
  return probes;
}

std::vector<std::u16string> expected_keywords(const project_data& project, std::size_t limit) {
  const project_group* keywords = project_find_group(project, u"Progs_Docs_Keywords");
  std::vector<std::u16string> values;
  for (const std::u16string& id : project.display_ids) {
    if (values.size() == limit) break;
    for (std::size_t i = 0; i < keywords->keys.size(); ++i) {
      if (keywords->keys[i] == id) {
        values.push_back(keywords->values[i]);
        break;
      }
    }
  }
  return values;
}

std::vector<std::u16string> expected_show(const project_data& project, const std::u16string& id) {
  std::vector<std::u16string> values;
  for (const char16_t* name : show_groups) {
    const project_group* g = project_find_group(project, name);
    std::u16string value;
    for (std::size_t i = 0; i < g->keys.size(); ++i) {
      if (g->keys[i] == id) value = g->values[i];
    }
    values.push_back(value);
  }
  return values;
}

struct tally {
  const char* reader;
  bool print;
  std::size_t wrong = 0;
  void expect(const std::u16string& what, const std::u16string& got, const std::u16string& expected) {
    if (got == expected) return;
    if (++wrong <= 8 && print) {
      std::printf("  %s, %s: got \"%s\", expected \"%s\"\n", reader, utf16_to_utf8(what).c_str(),
                  utf16_to_utf8(got).c_str(), utf16_to_utf8(expected).c_str());
    }
  }
  void expect_list(const std::u16string& what, const std::vector<std::u16string>& got,
                   const std::vector<std::u16string>& expected) {
    if (got.size() != expected.size()) {
      expect(what + u" (count)", utf8_to_utf16(std::to_string(got.size())), utf8_to_utf16(std::to_string(expected.size())));
      return;
    }
    for (std::size_t i = 0; i < got.size(); ++i) expect(what + u" #" + utf8_to_utf16(std::to_string(i)), got[i], expected[i]);
  }
};

void check_probes(tally& t, const std::vector<probe>& probes,
                  const std::function<std::u16string(const probe&)>& read) {
  for (const probe& p : probes) t.expect(u"[" + p.group + u"] " + p.key, read(p), p.expected);
}

}  // namespace

std::size_t check_ours_and_walk(const project_data& project, const std::u16string& path, const std::u16string& show_id) {
  const std::vector<probe> probes = make_probes(project);
  const std::vector<std::u16string> keywords = expected_keywords(project, project.display_ids.size());
  const std::vector<std::u16string> show = expected_show(project, show_id);

  tally ours{"ours", true};
  if (!rt_settings_open(path)) ours.expect(u"open", u"0", u"1");
  check_probes(ours, probes, [](const probe& p) {
    rt_settings_select_group(p.group);
    return rt_settings_read_string(p.key, missing);
  });
  rt_settings_close();
  ours.expect_list(u"show entry", ours_show(path, show_id), show);
  ours.expect_list(u"search pass", ours_search(path), keywords);

  tally walk{"line walk", true};
  line_walk_file file;
  if (!line_walk_load(file, path)) walk.expect(u"open", u"0", u"1");
  check_probes(walk, probes, [&file](const probe& p) { return line_walk_read(file, p.group, p.key, missing); });
  walk.expect_list(u"show entry", walk_show(path, show_id), show);
  walk.expect_list(u"search pass", walk_search(path), keywords);
  return ours.wrong + walk.wrong;
}

std::size_t check_profile(const project_data& project, const std::u16string& path, const std::u16string& show_id,
                          std::size_t search_limit, bool print) {
  tally t{"profile API", print};
  check_probes(t, make_probes(project), [&path](const probe& p) { return profile_read(path, p.group, p.key, missing); });
  t.expect_list(u"[ID] keys", profile_keys(path, u"ID"), project.display_ids);
  t.expect_list(u"show entry", profile_show(path, show_id), expected_show(project, show_id));
  t.expect_list(u"search pass", profile_search(path, search_limit), expected_keywords(project, search_limit));
  return t.wrong;
}
