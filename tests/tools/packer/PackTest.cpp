/*
 * Packs small content folders and checks the archives, the dependencies between them and the
 * failures reported. The types at the top exist to be written in content: plain fields, assets
 * held or only named, records inside records, components and buffers. PackFiles writes the given
 * files into a temporary folder and packs all that lies there, so a second call in one test builds
 * on the first. Most tests put several sound and broken files side by side and compare the whole
 * list of failures, so a sound file that is wrongly refused fails the test as well.
 */
#include "tools/packer/Pack.h"

#include "engine/animation/Register.h"
#include "engine/core/NamedList.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Register.h"
#include "engine/scene/Behaviour.h"
#include "engine/storage/Files.h"
#include "engine/storage/MountedArchive.h"
#include "tests/support/TestEngine.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tools/packer/Content.h"
#include "tools/packer/Importers.h"
#include "tools/packer/importers/Register.h"
#include "tools/packer/output/Delivery.h"

namespace packer {
namespace {

using engine::Node;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Key;
using testing::StartsWith;

struct Note : engine::Asset {
  static void Describe(engine::Type<Note>& type) {
    type.Field("text", &Note::text).Field("size", &Note::size).Field("held", &Note::held).Field("next", &Note::next);
    // A hum has to match a tune that some note offers. The other text fields are not looked up.
    type.Field("tune", &Note::tune).Offers("tune").Field("hum", &Note::hum).Asks("tune");
  }

  std::string text, tune, hum;
  int size = 0;
  std::shared_ptr<Note> held;
  // Only a name: unlike held, it makes no archive depend on the one where the named note lies.
  engine::AssetName<Note> next;
};

/// Holds a note in a scene.
class Singer final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Singer>& type) { type.Field("song", &Singer::song); }

  std::shared_ptr<Note> song;
};

/// A record that content writes inside an asset: alone, in a list and in a table.
struct Verse {
  static void Describe(engine::Type<Verse>& type) {
    // A verse without a line is a mistake, unless it is an abstract template whose users give the
    // line.
    type.Required("line", &Verse::line).Field("beats", &Verse::beats).Field("echo", &Verse::echo).Shorthand("line");
  }

  std::string line;
  int beats = 0;
  engine::AssetName<Note> echo;
};

struct Song : engine::Asset {
  static void Describe(engine::Type<Song>& type) {
    type.Field("chorus", &Song::chorus).Field("verses", &Song::verses).Field("parts", &Song::parts);
  }

  Verse chorus;
  std::vector<Verse> verses;
  engine::NamedList<Verse> parts;
};

/// A component, and one kept as a buffer, for the entities that content writes.
struct Glow {
  float strength = 0;

  static void Describe(engine::Type<Glow>& type) { type.Field("strength", &Glow::strength); }
};

/// An authoring record, which may hold any record.
struct GlowAuthoring {
  static void Describe(engine::Type<GlowAuthoring>& type) { type.Field("verse", &GlowAuthoring::verse); }
  // Has nothing to bake, since only the reading of its fields is tested.
  void Bake(engine::ecs::Baker&) const {}

  Verse verse;
};

struct Spark {
  float delay = 0;

  // Makes this a buffer, which content writes as a list of elements.
  static constexpr auto kKind = engine::ecs::kBuffer;
  static void Describe(engine::Type<Spark>& type) { type.Field("delay", &Spark::delay); }
};

class Packing : public testing::Test {
 protected:
  Packing() {
    engine_.types().Add<Note>();
    auto& importers = engine::Global<Importers>();
    // Files ending in .txt become assets of the type Whisper, which the importer below turns into
    // notes with their text in lower case.
    importers.fileTypes[".txt"] = "Whisper";
    importers.byType["Whisper"] = [this](Node note, Content& content) {
      const std::string text = content.ReadTextFile(*note.Find("file"));
      note.Remove("file");
      note.Set("type", Node("Note"));
      // The conversion is cached under the text itself and runs only for a text not yet in the
      // cache, so the counter tells how often real work was done.
      note.Set("text", Node(content.Cached(text, [&] {
                 ++conversions_;
                 return engine::ToLower(text);
               })));
      return note;
    };
  }

  // Files of earlier calls stay unless they are written again. The cache lies in the same
  // temporary folder and so also lasts from one call to the next within a test.
  PackResult PackFiles(const test::Files& files) {
    for (const auto& [name, text] : files) engine::ReplaceFile(folder_.path() / "content" / name, text);
    Content content(folder_ / "content", folder_ / "cache");
    return Pack(content);
  }

  test::TestEngine engine_;
  test::TemporaryFolder folder_;
  int conversions_ = 0;
};

TEST_F(Packing, WritesArchivesThatTheGameLoadsAndFindsTheirDependencies) {
  // The size goes from $big to $huge to 40. The text file and notes/hi.yaml make one asset, which
  // takes its size of 7 from the yaml. The hero's name is put in before the importer lowers the
  // text, otherwise the result would end in "ADA".
  const PackResult result = PackFiles({
      {"pack.yaml", "{languages: [en], archives: {shared: [notes], level: [notes/Boss], rest: ['*']}}"},
      {"palette.yaml", "{big: $huge, huge: 40, hero: ADA}"},
      {"notes.yaml", "{type: Note, size: $big, assets: {base: {abstract: true, nonsense: 1}, Boss: {held: notes/hi}}}"},
      {"notes/hi.txt", "HELLO ${hero}"},
      {"notes/hi.yaml", "{size: 7, next: menu}"},
      {"menu.yaml", "{type: Note, held: {held: notes/boss}}"},
  });
  ASSERT_THAT(result.failures, IsEmpty());
  // The note hi in shared only names menu, so shared depends on nothing. Boss holds hi, so level
  // needs shared. Menu holds boss, so rest needs level, and shared is not listed for it, because
  // only direct dependencies are.
  EXPECT_THAT(result.archives[0].dependencies, IsEmpty());
  EXPECT_THAT(result.archives[1].dependencies, ElementsAre(Key("shared")));
  EXPECT_THAT(result.archives[2].dependencies, ElementsAre(Key("level")));

  {
    Content content(folder_ / "content");
    WriteDelivery(content, result.archives, folder_.path());
  }
  const engine::MountedArchive shared(engine::Archive::Open(folder_ / "data/shared"));
  const engine::MountedArchive level(engine::Archive::Open(folder_ / "data/level"));
  // Boss is found by a name in lower case, and its held note comes from the other mounted archive.
  const auto boss = engine::Get<engine::AssetLibrary>().Load<Note>("notes/boss");
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->size, 40);
  EXPECT_EQ(boss->held->text, "hello ada");
  EXPECT_EQ(boss->held->size, 7);
}

TEST_F(Packing, ReportsEveryMistakeOnceWithItsFileAndLine) {
  const PackResult result = PackFiles({
      {"pack.yaml", "archives: {main: [a, b, c, d, e, f, g, h]}"},
      {"a.yaml", "type: Note\nsize: big"},
      {"b.yaml", "type: Note\nheld: a"},
      {"c.yaml", "type: Note\n\nnext: nowhere"},
      {"d.yaml", "type: Note\nnext: g"},
      {"e.yaml", "type: Note\ntext: [unclosed}"},
      {"f.yaml", "children:\n  - name: Child\n    NoSuchBehaviour: {}"},
      {"g.yaml", "name: Fine"},
      {"h.yaml", "type: Whisper\nfile: lost.txt"},
      {"i.yaml", "type: Note"},
  });
  const auto at = [&](const std::string& place) { return StartsWith(folder_ / ("content/" + place)); };
  // b holds the broken a and is not reported for it, so a's mistake appears just once. d names g,
  // which exists but is no Note, and i is sound in itself but belongs to no archive. The failures
  // come in the order of the file names.
  EXPECT_THAT(result.failures, ElementsAre(at("a.yaml:2: "), at("c.yaml:3: "), at("d.yaml:2: "), at("e.yaml:2: "),
                                           at("f.yaml:3: "), at("h.yaml:2: "), at("i.yaml:1: ")));
}

TEST_F(Packing, RefusesToRemoveAFieldOrBehaviourThatNoTypeHasWhereItStands) {
  engine_.types().Add<Song>();
  engine_.Install(engine::RegisterEcs);
  engine::Get<engine::ecs::ComponentRegistry>().Add<Glow, GlowAuthoring, Spark>();
  // Setting a field to $none removes it, so a misspelt name would have no effect and go unnoticed.
  // Each broken file has such a name in another place: in a note, an object, an entity, a
  // component, a buffer element or a nested record. The three files called fine remove only what
  // their types do have.
  const PackResult result = PackFiles({
      {"pack.yaml", "archives: {main: ['*']}"},
      {"field.yaml", "type: Note\nsize: 1\nsice: $none"},
      {"behaviour.yaml", "name: Panel\nSomeTypo: $none"},
      {"entity.yaml", "type: EntityTemplate\nchildren: [{name: Part, SomeTypo: $none}]"},
      {"component.yaml", "type: EntityTemplate\nGlow: {strength: 1, SomeTypo: $none}"},
      {"buffer.yaml", "type: EntityTemplate\nchildren:\n  - Spark: [{delay: 1}, {dealy: $none}]"},
      // Records inside records, an asset written in place, and the entities of a scene.
      {"nested.yaml", "type: Song\nchorus: {line: la, tempo: $none}"},
      {"held.yaml", "type: Note\nheld: {size: 1, sise: $none}"},
      {"authoring.yaml", "type: EntityTemplate\nGlowAuthoring: {verse: {line: la, tempo: $none}}"},
      {"scene.yaml",
       "type: Scene\nchildren:\n  - name: Field\n    SceneEntities:\n"
       "      _entities: {children: [{name: Lamp, Glow: {glare: $none}}]}"},
      {"fine.yaml", "type: Note\n$words: $none\ntext: $words\nsize: $none"},
      {"fine-entity.yaml", "type: EntityTemplate\nGlow: {strength: $none}\nSpark: [{delay: 1}]"},
      {"fine-song.yaml", "type: Song\nchorus: {line: la, beats: $none}\nparts: {intro: {line: la, echo: $none}}"},
  });
  // The message names the innermost type: in authoring.yaml it is Verse, the record that
  // GlowAuthoring holds, and not GlowAuthoring itself.
  EXPECT_THAT(result.failures,
              ElementsAre(EndsWith("authoring.yaml:2: tempo: Verse has no such field"),
                          EndsWith("behaviour.yaml:2: SomeTypo: there is no such behaviour"),
                          EndsWith("buffer.yaml:3: dealy: Spark has no such field"),
                          EndsWith("component.yaml:2: SomeTypo: Glow has no such field"),
                          EndsWith("entity.yaml:2: SomeTypo: there is no component or authoring record named SomeTypo"),
                          EndsWith("field.yaml:3: sice: Note has no such field"),
                          EndsWith("held.yaml:2: sise: Note has no such field"),
                          EndsWith("nested.yaml:2: tempo: Verse has no such field"),
                          EndsWith("scene.yaml:5: glare: Glow has no such field")));
}

TEST_F(Packing, ReadsTheValuesOfAnAbstractTemplateAsItsOwnTypeEvenWhereEveryUserOverridesThem) {
  engine_.Install(engine::RegisterEcs);
  engine::Get<engine::ecs::ComponentRegistry>().Add<Glow, Spark>();
  // user replaces the size "big" with 3 and beast replaces both wrong values of body, so no
  // finished asset shows the mistakes. They must be reported all the same, at the lines of the
  // templates. partial has a template that is $none until a user names one, and this is no
  // mistake.
  const PackResult result = PackFiles({
      {"pack.yaml", "archives: {main: ['*']}"},
      {"base.yaml", "abstract: true\ntype: Note\ntext: fine\nsize: big"},
      {"user.yaml", "template: base\nsize: 3"},
      {"partial.yaml", "abstract: true\n$base: $none\ntemplate: $base"},
      {"body.yaml",
       "abstract: true\ntype: EntityTemplate\nGlow: {strength: bright}\nchildren: [{name: Tail, Spark: [{delay: "
       "soon}]}]"},
      {"beast.yaml", "template: body\nGlow: {strength: 1}\nchildren: [{name: Tail, Spark: [{delay: 1}]}]"},
  });
  EXPECT_THAT(result.failures, ElementsAre(EndsWith("base.yaml:4: size: expected a whole number, not \"big\""),
                                           EndsWith("body.yaml:3: strength: expected a number, not \"bright\""),
                                           EndsWith("body.yaml:4: delay: expected a number, not \"soon\"")));
}

TEST_F(Packing, ReadsATypelessTemplateAsTheFieldThatUsesItThoughEveryUserOverridesIt) {
  engine_.types().Add<Song>();
  engine_.Install(engine::RegisterEcs);
  engine::Get<engine::ecs::ComponentRegistry>().Add<Glow, Spark>();
  // None of these templates has a type, so it has to come from where they are used: verse is read
  // as a Verse because refrain builds on it and the chorus of a Song uses refrain. Both of them
  // replace the beats "many", which is still reported. In the same way list gives echo its type,
  // table gives it to row, and the child of an entity gives it to glow.
  const PackResult result = PackFiles({
      {"pack.yaml", "archives: {main: ['*']}"},
      {"verse.yaml", "abstract: true\nline: la\nbeats: many"},
      // Laid over another template, which its user overrides in turn.
      {"refrain.yaml", "abstract: true\ntemplate: verse\nbeats: 4"},
      {"chorus.yaml", "type: Song\nchorus: {template: refrain, beats: 2}"},
      {"echo.yaml", "abstract: true\n\necho: nowhere"},
      {"list.yaml", "type: Song\nverses: [{line: la}, {template: echo, line: la, echo: $none}]"},
      {"row.yaml", "abstract: true\nline: la\nbeats: 1.5"},
      {"table.yaml", "type: Song\nparts: {intro: {template: row, beats: 1}}"},
      {"glow.yaml", "abstract: true\nGlow: {strength: bright}\nchildren: [{name: Tail, Spark: [{delay: soon}]}]"},
      {"lamp.yaml",
       "type: EntityTemplate\nchildren:\n  - {name: Lamp, template: glow, Glow: {strength: 1}, /Tail: {Spark: [{delay: "
       "1}]}}"},
      // Only a part of the record, which needs a line that its users give.
      {"beat.yaml", "abstract: true\nbeats: 3"},
      {"fine.yaml", "type: Song\nchorus: {template: beat, line: la}\nverses: [{template: beat, line: la}]"},
  });
  // beat is not among the failures although it lacks the required line, since fine gives one
  // wherever it uses beat.
  EXPECT_THAT(result.failures, ElementsAre(EndsWith("echo.yaml:3: echo: there is no asset \"nowhere\""),
                                           EndsWith("glow.yaml:2: strength: expected a number, not \"bright\""),
                                           EndsWith("glow.yaml:3: delay: expected a number, not \"soon\""),
                                           EndsWith("row.yaml:3: beats: expected a whole number, not \"1.5\""),
                                           EndsWith("verse.yaml:3: beats: expected a whole number, not \"many\"")));
}

TEST_F(Packing, RefusesANameThatNothingOffersWhereItIsLookedUp) {
  engine_.types().Add<Singer>();
  // hall offers Coin through its note song, so the fan in it is content. yard offers only Bell, so
  // the same fan fails there. lobby offers no tune at all, so nothing is asked of it.
  const PackResult result = PackFiles({
      {"pack.yaml", "archives: {main: ['*']}"},
      {"song.yaml", "type: Note\ntune: Coin"},
      {"fine.yaml", "type: Note\nhum: Coin"},
      {"typo.yaml", "type: Note\n\nhum: Coim"},
      {"texts.yaml", "type: Note\ntext: Coim"},
      {"held.yaml", "type: Note\nheld: {hum: song}"},
      // A scene that offers tunes looks up those of what it holds among its own; one that offers none needs none.
      {"hall.yaml", "type: Scene\nchildren: [{name: Band, Singer: {song: song}}, {name: Fan, Singer: {song: fan}}]"},
      {"yard.yaml", "type: Scene\nchildren: [{name: Band, Singer: {song: bell}}, {name: Fan, Singer: {song: fan}}]"},
      {"lobby.yaml", "type: Scene\nchildren: [{name: Poster, Singer: {song: fan}}]"},
      {"bell.yaml", "type: Note\ntune: Bell"},
      {"fan.yaml", "type: Note\nheld: {hum: Coin}"},
  });
  // The mistake is placed in fan.yaml, where the hum is written, and names the scene where it goes
  // wrong. In held.yaml "song" is the name of an asset, which does not make it a tune. The same
  // misspelling in texts.yaml passes, because text asks for nothing.
  EXPECT_THAT(result.failures, ElementsAre(EndsWith("fan.yaml:2: hum: nothing in yard offers the tune \"Coin\""),
                                           EndsWith("held.yaml:2: hum: nothing offers the tune \"song\""),
                                           EndsWith("typo.yaml:3: hum: nothing offers the tune \"Coim\"")));
}

TEST_F(Packing, RefusesAClipThatMissesItsTargetOrReceiverWhereItIsPlayed) {
  engine_.Install(engine::RegisterAnimation);
  engine_.Install(RegisterImporters);
  // wave needs a child called Arm, so whether it fits depends on the object that plays it. whole
  // has an Arm and passes. Cook has none and is refused although it is inactive, and Star has none
  // when the timeline plays the clip on it.
  const PackResult result = PackFiles({
      {"pack.yaml", "archives: {main: ['*']}"},
      {"wave.yaml", "type: AnimationClip\ntracks:\n  scale: 2\n  Arm.rotation.x: 90"},
      {"show.yaml", "{type: Timeline, tracks: [{name: Star, clips: [{animation: wave}]}]}"},
      {"whole.yaml", "{Animator: {clip: wave}, TimelinePlayer: {timeline: show}, children: [{name: Arm}]}"},
      {"armless.yaml", "{type: Scene, children: [{name: Cook, active: false, Animator: {clip: wave}}]}"},
      {"staged.yaml", "{TimelinePlayer: {timeline: show}, children: [{name: Star}]}"},
      {"deaf.yaml", "Animator: {clip: {events: [{call: Rebind}, {call: Shout}]}}"},
  });
  // One clip is reported twice at the same line, once for each place where it misses its target.
  // For deaf only Shout is refused, while the event Rebind finds a receiver.
  EXPECT_THAT(result.failures,
              ElementsAre(EndsWith("deaf.yaml:1: deaf: deaf has no receiver for the animation event Shout"),
                          EndsWith("wave.yaml:4: Cook in armless has no Arm.rotation to animate"),
                          EndsWith("wave.yaml:4: Star in staged has no Arm.rotation to animate")));
}

TEST_F(Packing, ChecksWhatAPassAdds) {
  // The first asset is changed before the new one is appended, since appending may move the
  // vector's elements. It then holds main/page, a note whose size is no number.
  engine::Global<Importers>().passes.push_back([](const std::string& archive, std::vector<Node>& assets) {
    assets.front().Set("held", Node(archive + "/page"));
    Node& page = assets.emplace_back();
    page.key = archive + "/page";
    page.Set("type", Node("Note"));
    page.Set("size", Node("wide"));
  });
  const PackResult result = PackFiles({{"pack.yaml", "archives: {main: [a]}"}, {"a.yaml", "type: Note"}});
  // The page was made in code and not read from a file, so its failure begins with the field
  // instead of a path and a line.
  EXPECT_THAT(result.failures, ElementsAre(StartsWith("size: ")));
}

// The battle's types are not loaded here, so each of these assets also fails to load; only the anchors count.
TEST_F(Packing, RefusesALockThatNoLevelGivesAnAnchor) {
  engine_.Install(RegisterImporters);
  // Keeps only the failures about anchors and cuts each down to what follows "content/", whose 8
  // characters are skipped, so that the temporary folder does not show in the comparison.
  const auto anchorMistakes = [&](const test::Files& files) {
    std::vector<std::string> found;
    for (const std::string& failure : PackFiles(files).failures) {
      if (failure.find("bears the tag") != std::string::npos || failure.find("marks a") != std::string::npos) {
        found.push_back(failure.substr(failure.find("content/") + 8));
      }
    }
    return found;
  };
  const test::Files locks = {
      {"pack.yaml", "archives: {main: ['*']}"},
      {"attacks.yaml",
       "assets:\n  ram:\n    Mini_LockEnemyAuthoring: {_tagIndex: 2}\n  lane: {Mini_LockLineAuthoring: {}}\n"
       "  drop: {Mini_LockPlayerComponent: [1, 0, 1]}"},
      {"arena.yaml", "children:\n  - {name: Gate, Mini_LockEnemyStaticAuthoring: 1}"},
  };
  // The gate bears tag 1 while ram asks for tag 2, so an anchor of the right kind is not enough.
  // For the line and the player there is no anchor at all.
  EXPECT_THAT(
      anchorMistakes(locks),
      ElementsAre("attacks.yaml:3: Mini_LockEnemyAuthoring: no Mini_LockEnemyStaticAuthoring anywhere bears the tag "
                  "2 of this lock",
                  "attacks.yaml:4: Mini_LockLineAuthoring: no level marks a centre for this line with "
                  "Mini_LockLineStaticAuthoring",
                  "attacks.yaml:5: Mini_LockPlayerComponent: no level marks a target for this lock with "
                  "Mini_LockPlayerTargetAuthoring"));

  // Only the arena is written again, and the locks are still in the folder from the first call.
  // The gate now bears tag 2 and the other two locks get their anchors, so all three are
  // satisfied.
  EXPECT_THAT(anchorMistakes({{"arena.yaml",
                               "children:\n  - {name: Gate, Mini_LockEnemyStaticAuthoring: 2}\n"
                               "  - {name: Seal, Mini_LockLineStaticAuthoring: {}}\n"
                               "  - {name: Sky, Mini_LockPlayerTargetAuthoring: {}}"}}),
              IsEmpty());
}

TEST_F(Packing, ImportsAgainOnlyWhatChanged) {
  PackFiles({{"pack.yaml", "archives: {main: ['*']}"}, {"a.txt", "A"}, {"b.txt", "B"}});
  const PackResult result = PackFiles({{"b.txt", "NEW"}});
  // Two conversions in the first call and one for the new text of b. Without the cache a would be
  // converted again, which would make four.
  EXPECT_EQ(conversions_, 3);
  EXPECT_EQ(result.archives[0].assets[0].Find("text")->text(), "a");
  EXPECT_EQ(result.archives[0].assets[1].Find("text")->text(), "new");
}

}  // namespace
}  // namespace packer
