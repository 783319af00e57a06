#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Nerq::UI {
class MixProgressbar;
}

namespace Kestrova {

/// A sample of the hero's damage statistics, as the battle hands it to the settlement panels.
struct SettlementSample {
  /// The sampled damage of one bullet of one skill.
  struct Entry {
    int skillIndex = 0;
    int bulletValue = 0;
    int count = 0;
  };
  /// A row of the panel: the skills whose damage it adds up.
  struct Group {
    int isShow = 0;
    std::vector<int> skills;
  };

  /// The damage of all bullets.
  int total = 0;
  /// How long the run had lasted, in seconds of the game clock: damage per second is taken over it.
  double seconds = 0;
  std::vector<Entry> entries;
  std::vector<Group> groups;
  /// The names by which skills are looked up, by skill index.
  std::vector<std::string> skillNames;
};

/// Where panels ask for a new sample. The battle installs it; without one a request does nothing.
class ISettlementSource {
 public:
  virtual ~ISettlementSource() = default;
  /// The answer comes later in the frame, through Mini_UMainInside::SetSettlement.
  virtual void Use() = 0;

  static ISettlementSource*& instance();
};

/// One row of a settlement panel: one group of skills.
class Mini_USettlementStyle final : public engine::Behaviour {
 public:
  struct Data {
    int isShow = 0;
    /// The skill shown for the group.
    int index = 0;
    std::string name;
    int value = 0;
    /// Damage per second.
    int value4s = 0;
    /// Hits.
    int valueAll = 0;
    std::shared_ptr<engine::Sprite> sprite;
    /// The share of the total damage in percent.
    int progressValue = 0;
    int ratity = 0;
  };

  static void Describe(engine::Type<Mini_USettlementStyle>& type);

  void SetMessage(const Data& data);
  /// Switches on only the rarity object at `rarity`.
  void SetRarity(int rarity);
  void SetActive(bool active);

  engine::Handle<engine::ui::Text> txt_name_, txt_value_, txt_value4s_, txt_valueAll_, txt_progressValue_;
  engine::Handle<Nerq::UI::MixProgressbar> img_progress_;
  engine::Handle<engine::ui::Image> img_icon_;
  std::vector<engine::Handle<engine::SceneObject>> rarity_;
};

/// Lists the damage that each of the hero's skill groups has dealt, sampling it now and then.
class Mini_USettlement final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Mini_USettlement>& type);

  /// Asks the battle for a new sample.
  static void Use();
  /// Refreshes the rows from a sample.
  void Show(const SettlementSample& sample);
  /// Shows every skill's last row instead of the latest ones, from the next refresh on.
  void ShowOldRecordData(bool show);
  void OnExit();

  engine::Handle<Mini_USettlementStyle> style_;
  engine::Handle<engine::SceneObject> group_;
  engine::Handle<engine::ui::Text> txt_timer_, txt_damage_;
  /// Seconds between samples; 0 samples only when the panel is enabled.
  float time_ = 0;
  engine::Event<> OnHasData, OnUnHasData;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void HideAll();
  Mini_USettlementStyle& Row(std::size_t index);

  /// The game clock at the last frame, which `__txt_timer` shows.
  float timer_ = 0.01f;
  float resetTime_ = 0;
  std::vector<engine::Handle<Mini_USettlementStyle>> pool_;
  /// The last row seen for each skill.
  engine::OrderedMap<int, Mini_USettlementStyle::Data> recordData_;
  bool isShowOldRecordData_ = false;
};

/// The battle HUD's settlement panels.
class Mini_UMainInside final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Mini_UMainInside>& type);

  static engine::Handle<Mini_UMainInside>& Instance();

  /// Refreshes every panel from a new sample.
  void SetSettlement(const SettlementSample& sample);

  std::vector<engine::Handle<Mini_USettlement>> settlements_;

 private:
  void OnCreate() override;
};

}  // namespace Kestrova
