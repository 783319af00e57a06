#pragma once

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Type.h"
#include "startup/analytics/Analytics.h"

namespace test {

/// Takes the analytics' reports of the pages that menus open and close and of the actions taken on them, and notes
/// them in a test's list as "begin NAME", "end NAME" and "action NAME", in the order they came beside the test's
/// other notes.
class PageRecorder final : public Kestrova::AnalyticsBase {
 public:
  static void Describe(engine::Type<PageRecorder>&) {}

  void BeginPage(const std::string& name) override { Note("begin " + name); }
  void EndPage(const std::string& name) override { Note("end " + name); }
  void PageAction(const std::string& name) override { Note("action " + name); }

  /// The list that the notes go to, set by the test before the menus report anything.
  std::vector<std::string>* notes = nullptr;

 private:
  void Note(std::string note) {
    if (!notes) throw engine::Error("A page was reported before the recorder was given a list: {}", note);
    notes->push_back(std::move(note));
  }
};

}  // namespace test
