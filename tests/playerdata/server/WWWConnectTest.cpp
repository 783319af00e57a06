/*
 * Runs the client against a local HTTP server and checks both directions: the form fields that a
 * call sends, and the values that it decodes from a binary reply. The tests build replies with
 * Encode, and Send serves one, runs the request as an engine task and returns the form that
 * arrived. Decoded values come back through the callbacks, while failures are read from the error
 * log. The same full reply is decoded whole, cut short and padded, so a change to its layout
 * reaches several tests.
 */
#include "playerdata/server/WWWConnect.h"

#include <thread>

#include "engine/core/Bytes.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/storage/Files.h"
#include "playerdata/server/Register.h"
#include "playerdata/server/ReplyReader.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/http/LoopbackServer.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;
using Opcode = UserAccessory::Opcode;

constexpr char kPath[] = "/Kestrova/Connect.php";

/// Numbers as they are, and texts behind their length.
template <class... Field>
std::string Encode(Field... fields) {
  // The C++ type of an argument decides its width: 1 takes four bytes, true takes one, and 0.5
  // without the f would take eight. A text is an int with its length in bytes, then the bytes
  // without a terminator, so "Slash" takes 4 + 5. The fold keeps the fields in order.
  engine::ByteWriter bytes;
  const auto write = [&]<class T>(T field) {
    if constexpr (std::is_pointer_v<T>) {
      bytes.Write<int>(std::strlen(field));
      bytes.WriteBytes(field);
    } else {
      bytes.Write<T>(field);
    }
  };
  (write(fields), ...);
  return bytes.bytes();
}

// Lists start with their count: two attributes (3 with 1.5, 5 with 2.5), one skill, then two
// numbers, 1 and 3. Attribute type 5 is expected to decode as None.
std::string RoleReply() { return Encode(2, "骑士", 0.5f, 2, 3, 1.5f, 5, 2.5f, 1, "Slash", 2, 1, 3); }

std::string AccessoryReply() {
  // One skill, then one attribute. The skill's 12 is a number here but is expected as the text
  // "12", and the attribute's 9 is expected as Mul.
  const std::string property = Encode(1, 12, 1, 0, 25) + Encode(1, 2, 9, -4);
  return Encode(-2, "Cap", 6, 0.25f, 1, "Boom") + property + Encode(99, "Fine", 2, 0, 0) + Encode(1, 1, 7, 8);
}

// A flag and the selected group, then five lists: items, roles, accessories, slots and styles.
std::string RolesReply() {
  return Encode(7, 2) + Encode(1, 4, "Scroll", 10) + Encode(1) + RoleReply() + Encode(1) + AccessoryReply() +
         Encode(1, 5, "Head", 6, 3) + Encode(1, 6, "Hat", 1, 1, "I", "Scroll", 2, 0.75f);
}

class ServerClient : public testing::Test {
 protected:
  WWWConnect& Add(const std::string& url) {
    return *test::Spawn(fmt::format("{{WWWConnect: {{url: '{}'}}}}", url)).Get<WWWConnect>();
  }

  /// The server answers in real time, so there is no limit in frames.
  void StepUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds steps nothing.
    // Yielding lets the server's thread run.
    for (; !condition(); std::this_thread::yield()) game.Step();
  }

  /// Runs a request to its end, and gives the form that the server last received.
  std::string Send(engine::Task request, std::string reply) {
    // The reply has to be in place before the task starts, as the server may be asked at once.
    server.Serve(kPath, std::move(reply));
    const engine::TaskHandle running = client.StartTask(std::move(request));
    StepUntil([&] { return running.isDone(); });
    // Requests pile up over a test, so a call that never reaches the server gives the form of an
    // earlier one, or an empty text if there was none.
    return server.requests().empty() ? "" : server.requests().back().body;
  }

  test::LoopbackServer server;
  test::TestEngine game{RegisterPlayerDataServer};
  // The initializer uses both the server's address and the running engine, so this must stay the
  // last of the three members.
  WWWConnect& client = Add(server.url(kPath));
};

TEST_F(ServerClient, DecodesEveryFieldOfTheRoles) {
  IUserData::Roles roles;
  // The extra "more" shows that bytes behind the last field are ignored.
  EXPECT_EQ(Send(client.QueryRoles(9, [&](auto answer) { roles = answer; }), RolesReply() + "more"),
            "function=1&userId=9");
  EXPECT_EQ(roles.flag, IUserData::Roles::Flag::Unlock);
  EXPECT_EQ(roles.selectedGroupID, 2u);
  EXPECT_THAT(roles.items, ElementsAre(UserItem{"Scroll", 4, 10}));
  const std::vector<UserAttributeData> attributes{{UserAttributeType::Defence, 1.5f}, {UserAttributeType::None, 2.5f}};
  EXPECT_THAT(roles.roles,
              ElementsAre(FieldsAre("骑士", 2u, 0.5f, attributes, ElementsAre("Slash"), ElementsAre(1, 3))));
  const auto property = FieldsAre(ElementsAre(FieldsAre("12", UserSkillType::Group, Opcode::Add, 25)),
                                  ElementsAre(FieldsAre(UserAttributeType::Attack, Opcode::Mul, -4)));
  EXPECT_THAT(roles.accessories,
              ElementsAre(FieldsAre("Cap", 0xfffffffe, 6u, 1, 0.25f, ElementsAre("Boom"), property,
                                    FieldsAre("Fine", 2, testing::_), ElementsAre(FieldsAre(7u, 8u)))));
  EXPECT_THAT(roles.accessorySlots, ElementsAre(FieldsAre("Head", 5u, 6u, 3)));
  EXPECT_THAT(roles.accessoryStyles, ElementsAre(FieldsAre("Hat", 6u, UserAttributeType::Hp,
                                                           ElementsAre(FieldsAre("I", "Scroll", 2, 0.75f)))));

  // Five counts of 0 make a valid reply with empty lists.
  Send(client.QueryRoles(9, [&](auto answer) { roles = answer; }), Encode(0, 1, 0, 0, 0, 0, 0));
  EXPECT_EQ(roles.flag, IUserData::Roles::Flag::UnlockFirst);
}

TEST_F(ServerClient, SendsEachOperationsFieldsInOrder) {
  std::vector<std::string> heard;
  const auto named = [&](const auto& record) { heard.push_back(record.name); };
  const auto truth = [&](bool answer) { heard.push_back(answer ? "yes" : "no"); };
  // For operations whose answer here must not reach the callback.
  const auto never = [](const auto&) { ADD_FAILURE() << "reported"; };

  // The number in this reply is expected in the error log, as is the 42 of SetRoleGroup below.
  EXPECT_EQ(Send(client.Connect(), Encode(41)), "function=1");
  EXPECT_EQ(Send(client.QueryRole(1, 2, named), RoleReply()), "function=2&userId=1&roleId=2");
  EXPECT_EQ(Send(client.SetRoleGroup(1, 3, never), Encode(42)), "function=3&userId=1&groupId=3");
  // A single byte of 2 must count as true, like any other nonzero byte.
  EXPECT_EQ(Send(client.SetRole(1, 2, 3, truth), "\2"), "function=4&userId=1&roleId=2&groupId=3");
  // An id above the signed range travels as a negative number: 0xfffffffe is sent as -2, and the
  // same -2 in a reply becomes 0xfffffffe again.
  EXPECT_EQ(Send(client.QueryAccessory(1, 0xfffffffe, named), AccessoryReply()), "function=5&userId=1&accessoryId=-2");
  // An empty reply is fine for this operation and for UprankAccessory: the log checked at the end
  // holds only 41 and 42.
  EXPECT_EQ(Send(client.QueryAccessoryStages(1, 4, never), ""), "function=6&userId=1&accessoryId=4");
  EXPECT_EQ(Send(client.SetAccessory(1, 4, 3, 5, truth), Encode(false)),
            "function=7&userId=1&accessoryId=4&groupId=3&slotId=5");
  EXPECT_EQ(Send(client.UpgradeAccessory(1, 5, truth), Encode(true)), "function=8&userId=1&slotId=5");
  EXPECT_EQ(Send(client.UprankAccessory(1, 4, {5, 9}, never), ""),
            "function=9&userId=1&accessoryId=4&sourceCount=2&source0=5&source1=9");
  EXPECT_THAT(heard, ElementsAre("骑士", "yes", "Cap", "no", "yes"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("41", "42"));
}

TEST_F(ServerClient, LogsABadReplyAndStaysUsable) {
  int reports = 0;
  const auto query = [&](std::string reply) { Send(client.QueryRoles(0, [&](auto) { ++reports; }), std::move(reply)); };
  // In order: nothing, a reply cut inside its fields, a negative and a huge item count, a negative
  // and a huge text length, and a complete reply followed by 2 MiB of padding. Unlike the short
  // "more" above, that much extra must be refused.
  const std::string replies[] = {"",
                                 RolesReply().substr(0, 40),
                                 Encode(0, 1, -1),
                                 Encode(0, 1, 0x7fffffff),
                                 Encode(0, 1, 1, 4, -5),
                                 Encode(0, 1, 1, 4, 0x7fffffff, 1),
                                 RolesReply() + std::string(2 << 20, 'x')};
  for (const std::string& reply : replies) {
    query(reply);
    EXPECT_THAT(test::TakeErrors(), SizeIs(1)) << reply.size() << " bytes";
  }
  using enum test::LoopbackServer::Fault::Kind;
  for (const auto kind : {Status, Cut}) {
    // The fault lasts for one request, so the final query gets the good reply again.
    server.Break(kPath, {.kind = kind, .status = 500, .bytes = 20, .times = 1});
    query(RolesReply());
    EXPECT_THAT(test::TakeErrors("did not answer"), SizeIs(1));
  }
  // None of the nine bad replies may reach the callback; only the good one that follows does.
  EXPECT_EQ(reports, 0);
  query(RolesReply());
  EXPECT_EQ(reports, 1);
}

TEST(ReplyReader, RefusesAReplyCutAtAnyByte) {
  const std::string reply = RolesReply();
  // Includes cuts that fall exactly between two fields, where what was read so far is well formed
  // but the announced lists are not complete. The full size is left out, since that reply is
  // valid.
  for (std::size_t size = 0; size < reply.size(); ++size) {
    EXPECT_THROW(ReplyReader(std::string_view(reply).substr(0, size)).Roles(), engine::Error) << size;
  }
}

TEST_F(ServerClient, WaitsForAConfiguredAddress) {
  const test::TemporaryFolder data;
  engine::Get<engine::Host>().dataFolder = data.path();
  engine::ReplaceFile(data / "URLs.txt", fmt::format(R"("WWWConnect" = "{}")", server.url(kPath)));
  // The request is made before the manager that reads URLs.txt is spawned, so the address has to
  // be looked up later than this call. The null callback must be accepted too.
  engine::Task request = Add("").UpgradeAccessory(1, 2, nullptr);
  test::Spawn("{GameConstantManager: {paths: [URLs.txt]}}");
  EXPECT_EQ(Send(std::move(request), Encode(true)), "function=8&userId=1&slotId=2");
}

TEST_F(ServerClient, HasNoAddressOfItsOwn) {
  const test::TemporaryFolder data;
  engine::Get<engine::Host>().dataFolder = data.path();
  engine::ReplaceFile(data / "URLs.txt", "");
  test::Spawn("{GameConstantManager: {paths: [URLs.txt]}}");
  // Send returns only when the task is done, so a request that went on waiting for an address
  // would hang here.
  Send(test::Spawn("{WWWConnect: {}}").Get<WWWConnect>()->Connect(), "");
  EXPECT_THAT(test::TakeErrors("no address"), SizeIs(1));
}

TEST_F(ServerClient, QueriesTheRolesOnItsTestKey) {
  server.Serve(kPath, RolesReply());
  engine::Get<engine::Input>().FeedKey(engine::Key::A, true);
  std::vector<std::string> lines;
  // TakeErrors hands over the lines it returns, so they are kept by the assignment inside the
  // condition.
  StepUntil([&] { return !(lines = test::TakeErrors()).empty(); });
  EXPECT_THAT(lines, ElementsAre("ok"));
  // The key is never released, and still exactly one request may arrive.
  EXPECT_THAT(server.requests(), ElementsAre(FieldsAre("POST", kPath, "", "function=1&userId=0")));
}

}  // namespace
}  // namespace Kestrova
