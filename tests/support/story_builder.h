// A small story for the author's tools: 15 generated chapters that follow every rule of the
// story (two choices each, chapter 4's outing answers, chapter 5's second opening at line 43,
// the dress choice of chapter 12 and the dress it leaves in chapter 13, chapter 14's heart
// answers, chapter 15's two endings at lines 0 and 301), on the real layouts, pictures and
// sounds, with level data of its own. A test breaks a line, writes the story and runs a tool.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace fc::test {

namespace fs = std::filesystem;

// A script written with labels: "@name text" names the line, "{name}" in a text stands for
// that line's number, "#pad N" adds filler speech until the script has N lines.
struct Chapter {
  std::vector<std::string> lines;
  std::map<std::string, int> at;
};

inline Chapter build(const std::vector<std::string>& source) {
  Chapter c;
  std::vector<std::string> raw;
  for (const std::string& s : source) {
    if (s.rfind("#pad ", 0) == 0) {
      const int until = std::stoi(s.substr(5));
      for (int k = static_cast<int>(raw.size()); k < until; ++k)
        raw.push_back(k % 2 ? "Kate;We talk a while, line " + std::to_string(k) + ".;1;L;Dialogue"
                            : "Mark;We talk a while, line " + std::to_string(k) + ".;1;R;Dialogue");
    } else if (s[0] == '@') {
      const std::size_t space = s.find(' ');
      c.at[s.substr(1, space - 1)] = static_cast<int>(raw.size());
      raw.push_back(s.substr(space + 1));
    } else {
      raw.push_back(s);
    }
  }
  for (std::string& l : raw) {
    for (std::size_t open; (open = l.find('{')) != std::string::npos;) {
      const std::size_t close = l.find('}', open);
      l.replace(open, close - open + 1,
                std::to_string(c.at.at(l.substr(open + 1, close - open - 1))));
    }
    c.lines.push_back(l);
  }
  return c;
}

inline std::vector<std::string> opening(int chapter) {
  const bool four = chapter == 4, fourteen = chapter == 14;
  const std::string a = four       ? "Take him to see your School"
                        : fourteen ? "Mark.. always Mark"
                                   : "Wave at him";
  const std::string b = four       ? "Take him to see Funfair"
                        : fourteen ? "Michael.. always Michael"
                                   : "Walk away";
  return {
      "@bg BG;1",
      "@music Sound;BGM;1",
      chapter == 13 ? "@dressKate Dress;Kate;1000" : "@dressKate Dress;Kate;1",
      "@dressMark Dress;Mark;1",
      "@dressEmma Dress;Emma;1",
      "@narration System;Morning comes to the harbor.;0;C;Speaker",
      "@kate Kate;Good morning.;1;L;Dialogue",
      "@mark Mark;Morning.;2;R;Dialogue",
      "@choice1 Options;" + a + ":line,{b1};" + b + ":line,{c1}",
      "@b1 Kate;I say yes.;2;L;Dialogue",
      "Mark;Good.;1;R;Dialogue",
      "@jump1 AutoJump;{r1}",
      "@c1 Kate;I say no.;3;L;Dialogue",
      "Mark;Pity.;3;R;Dialogue",
      "@r1 Kate;Anyway.;1;L;Thinking",
  };
}

inline std::vector<std::string> middle() {
  return {
      "@beep Sound;OneShot;1",
      "@phone Item;1",
      "System;A message from Emma.;0;C;Speaker",
      "@phone2 Item;1",
      "@narr3 System;One.;0;C;Speaker",
      "System;Two.;0;C;Speaker",
      "System;Three.;0;C;Speaker",
      "@afterNarr Kate;Right.;1;L;Dialogue",
      "@clock Animation;ClockAnimation;Two hours",
      "@wrap Animation;ScreenWrapUpLeft",
      "@bg2 BG;1",
      "Dress;Kate;1",
      "Dress;Mark;1",
      "@filler Kate;Second scene.;1;L;Dialogue",
  };
}

inline std::vector<std::string> secondChoice(int chapter) {
  if (chapter == 12)
    return {
        "@choice2 Options;Wear the red dress:dress,4;Wear the blue gown:dress,5;Wear the "
        "summer dress:dress,6",
        "@r2 Mark;Let's go.;1;R;Dialogue"};
  return {
      "@choice2 Options;Stay:line,{b2};Go:line,{c2}",
      "@b2 Kate;Yes again.;1;L;Dialogue",
      "Mark;Fine.;1;R;Dialogue",
      "@jump2 AutoJump;{r2}",
      "@c2 Kate;No again.;1;L;Dialogue",
      "Mark;Fine then.;1;R;Dialogue",
      "@r2 Mark;Let's go.;1;R;Dialogue",
  };
}

inline std::vector<std::string> source(int n) {
  std::vector<std::string> s = opening(n);
  auto add = [&](const std::vector<std::string>& more) {
    s.insert(s.end(), more.begin(), more.end());
  };
  if (n == 5) {
    add({"#pad 42", "@jumpPast AutoJump;{rejoin}", "@second BG;2", "Sound;BGM;2", "Dress;Kate;1",
         "Dress;Mark;1", "System;The funfair opening.;0;C;Speaker",
         "@rejoin Kate;Together again.;1;L;Dialogue"});
  }
  add(middle());
  add({"#pad 60"});
  add(secondChoice(n));
  if (n == 15) {
    add({"#pad 300", "@end1 EndChapter;15", "@second BG;2", "Sound;BGM;22", "Dress;Kate;1",
         "Dress;Michael;1", "System;Michael's ending.;0;C;Speaker",
         "Michael;Welcome home.;1;R;Dialogue", "Kate;Home.;1;L;Dialogue"});
  } else {
    add({"#pad 79"});
  }
  add({"@end EndChapter;" + std::to_string(n)});
  return s;
}

inline Chapter cleanChapter(int n) {
  return build(source(n));
}

// The scratch assets root: the real layouts, pictures and sounds; the story and level data
// written by the test.
class Story {
 public:
  explicit Story(bool chinese) {
    fs::create_directory_symlink(fs::path(FC_SOURCE_DIR) / "assets/layouts", root / "layouts");
    const fs::path res = root.path() / "Data/Resources";
    fs::create_directories(res / "GamePlayPrefabs");
    for (const char* d : {"Backgrounds", "Phone", "Dresses", "Expressions", "Sounds", "Ui"})
      fs::create_directory_symlink(fs::path(FC_SOURCE_DIR) / "assets/Data/Resources" / d, res / d);
    for (int n = 1; n <= 15; ++n) {
      chapters["English"][n] = cleanChapter(n);
      if (chinese) chapters["Chinese"][n] = cleanChapter(n);
      levels[n] = {n == 5 || n == 15 ? std::vector<std::string>{"Backgrounds/1", "Backgrounds/2"}
                                     : std::vector<std::string>{"Backgrounds/1"},
                   {"Phone/1"}};
    }
  }
  std::vector<std::string>& lines(int n, const std::string& folder = "English") {
    return chapters[folder][n].lines;
  }
  int at(int n, const std::string& label) { return chapters["English"][n].at.at(label); }
  // A line's text with "{label}" standing for that line's number in chapter n.
  std::string resolve(int n, std::string text) {
    for (std::size_t open; (open = text.find('{')) != std::string::npos;) {
      const std::size_t close = text.find('}', open);
      text.replace(open, close - open + 1,
                   std::to_string(at(n, text.substr(open + 1, close - open - 1))));
    }
    return text;
  }
  std::string script(int n, const std::string& folder = "English") const {
    return (root.path() / "Data/StreamingAssets" / folder /
            ("Dialogue" + std::to_string(n) + ".txt"))
        .string();
  }
  std::string level(int n) const {
    return (root.path() / "Data/Resources/GamePlayPrefabs" /
            ("Level" + std::to_string(n) + ".json"))
        .string();
  }
  // Writes the scripts (each line ending in LF, or `ending` for a chapter given one) and the
  // level data.
  void write() {
    for (const auto& [folder, byChapter] : chapters) {
      fs::create_directories(root.path() / "Data/StreamingAssets" / folder);
      for (const auto& [n, c] : byChapter) {
        if (removed.count(script(n, folder))) continue;
        std::string text = prefix[script(n, folder)];
        for (const std::string& l : c.lines)
          text += l + (crlf.count(script(n, folder)) ? "\r\n" : "\n");
        if (noFinalBreak.count(script(n, folder))) text.pop_back();
        std::ofstream(script(n, folder), std::ios::binary) << text;
      }
    }
    for (const auto& [n, sets] : levels) {
      auto list = [](const std::vector<std::string>& v) {
        std::string s;
        for (const std::string& x : v)
          s += (s.empty() ? "\n        \"" : ",\n        \"") + x + "\"";
        return "[" + s + "\n      ]";
      };
      std::ofstream(level(n)) << "{\n  \"name\": \"Level" << n
                              << "\",\n  \"components\": [\n    {\n      \"type\": "
                                 "\"LoadLevelsData\",\n      \"chapter\": "
                              << n << ",\n      \"backgrounds\": " << list(sets.first)
                              << ",\n      \"mobileScreens\": " << list(sets.second)
                              << "\n    }\n  ]\n}\n";
    }
  }

  ScratchDir root;
  std::map<std::string, std::map<int, Chapter>> chapters;
  std::map<int, std::pair<std::vector<std::string>, std::vector<std::string>>> levels;
  std::map<std::string, std::string> prefix;  // bytes before a script's first line
  std::set<std::string> crlf, noFinalBreak, removed;
};

}  // namespace fc::test
