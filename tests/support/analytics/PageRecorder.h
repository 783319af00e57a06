#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "startup/analytics/Analytics.h"

namespace test {

/// Takes the analytics' reports of the pages that menus open and close and of the actions taken on them, and notes
/// them in order as "begin NAME", "end NAME" and "action NAME".
class PageRecorder final : public Kestrova::AnalyticsBase {
 public:
  static void Describe(engine::Type<PageRecorder>&) {}

  void BeginPage(const std::string& name) override { Note("begin " + name); }
  void EndPage(const std::string& name) override { Note("end " + name); }
  void PageAction(const std::string& name) override { Note("action " + name); }

  /// The pages reported since the last call, of the recorders that note in their own list.
  static std::vector<std::string> Take() { return std::exchange(pages(), {}); }

  /// The list that the notes go to; a test may point it at its own, to read the pages beside its other notes.
  std::vector<std::string>* notes = &pages();

 private:
  struct List {
    std::vector<std::string> pages;
  };
  static std::vector<std::string>& pages() { return engine::Global<List>().pages; }
  void Note(std::string note) { notes->push_back(std::move(note)); }
};

}  // namespace test
