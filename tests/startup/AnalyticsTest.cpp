/*
 * Sends analytics calls through IAnalyticsEx and compares the lines that two telemetry services
 * have recorded. One scene holds the sinks, with a failing test sink listed first, so a test can
 * see how one sink affects those after it. The expectations read the services' own lists through
 * references, and therefore see lines added after the fixture was built.
 */
#include "engine/host/Telemetry.h"
#include "level/components/LevelShared.h"
#include "startup/analytics/AttributionAnalytics.h"
#include "startup/analytics/EventAnalytics.h"
#include "tests/startup/Probe.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class FailingSink final : public AnalyticsBase {
  void Pause() override { throw engine::Error("broken"); }
  // Switches another sink off in the middle of a report, so the Login that follows reaches
  // AttributionAnalytics alone.
  void Restart() override { The<EventAnalytics>().set_enabled(false); }
};

class Reports : public testing::Test {
 protected:
  Reports() {
    game.types().Add<FailingSink>();
    test::EnterScene("[{FailingSink: {}, EventAnalytics: {}, AttributionAnalytics: {}, Analytics: {}}]");
    analytics = IAnalyticsEx::Find();
  }

  // Declared first so that the engine is running when the references below look up its services.
  test::TestEngine game{Probe::Register};
  IAnalyticsEx* analytics;
  const Texts& events = engine::Get<engine::AnalyticsService>().lines();
  const Texts& attributions = engine::Get<engine::AttributionService>().lines();
};

TEST_F(Reports, ASinkCanEndAReportOrTakeAnotherOut) {
  EXPECT_THROW(analytics->Pause(), engine::Error);
  analytics->Restart();
  analytics->Login(7);
  EXPECT_THAT(events, testing::IsEmpty());
  EXPECT_THAT(attributions, ElementsAre(R"({"call":"event","name":"af_login","user":"7"})"));
}

TEST_F(Reports, APageCountsOnceWhileItIsOpen) {
  analytics->BeginPage("Card");
  analytics->BeginPage("Card");
  analytics->EndPage("Card");
  analytics->EndPage("Card");
  analytics->PageAction("Buy");
  // Five calls give three lines: the second begin and the second end of the same page add nothing.
  EXPECT_THAT(events, ElementsAre(EndsWith(R"({"time":0.0,"pageName":"Card","pageStatus":"beginPage"}})"),
                                  AllOf(HasSubstr(R"("pages":["Card"])"), HasSubstr("endPage")),
                                  AllOf(HasSubstr(R"("pages":[])"), HasSubstr(R"("actionName":"Buy")"))));
}

TEST_F(Reports, ALevelBeginsItsListsAnew) {
  engine::Global<LevelPlayerShared>().AddSkillGroup("Fire", 0);
  analytics->EnableStage("a");
  analytics->EnableStage("b");
  analytics->DisableStage("a");
  analytics->StartLevel("Cave");
  // StartLevel has emptied the stage list, so b is unknown here: an error is logged and no line is
  // recorded.
  analytics->DisableStage("b");
  analytics->SetPlayerHP(12);
  analytics->EnableStage("c");
  EXPECT_EQ(test::TakeErrors("Error stage b to disable!").size(), 1u);
  EXPECT_THAT(events, ElementsAre(HasSubstr(R"(["a"])"), HasSubstr(R"(["a","b"])"), HasSubstr(R"(["b"])"),
                                  AllOf(HasSubstr(R"("levelSkillGroups":["Fire"])"), EndsWith(R"("start"}})")),
                                  AllOf(HasSubstr(R"("stages":["c"])"), HasSubstr(R"("playerHP":12)"))));
}

TEST_F(Reports, OnlyALevelWithProgressIsAttributed) {
  engine::Global<LevelShared>().stage = 2;
  analytics->StartLevel("Cave");
  // Quitting at stage 2, where the level began, attributes nothing; at stage 3 the score is 40 + 3
  // = 43.
  for (const int stage : {2, 3}) {
    analytics->Set(0, 0, 0, 0, 0, 40 + stage, stage);
    analytics->Quit();
  }
  EXPECT_THAT(attributions, ElementsAre(EndsWith(R"({"af_level":"Cave","af_score":"43"}})")));
}

}  // namespace
}  // namespace Kestrova
