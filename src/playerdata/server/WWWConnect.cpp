/*
 * Turns each role or accessory operation into one HTTP form request and hands the reply to a
 * handler. The public methods pick a function number, name their ids as fields and choose the
 * handler, then leave the rest to Post. Post waits for the address from WWWBase, sends the request
 * and runs the handler only when the request reports no error. Handlers made by Reporting decode
 * the body through a ReplyReader method and report the result to the caller's callback; the others
 * log a number or drop the reply.
 */
#include "playerdata/server/WWWConnect.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Input.h"
#include "engine/net/HttpRequest.h"
#include "playerdata/server/ReplyReader.h"

namespace Kestrova {
namespace {

constexpr std::uint64_t kMostReplyBytes = 1 << 20;

// Binds a ReplyReader method and a callback into the handler that Post expects. Both are captured
// by copy, because the handler may run long after the public method has returned.
template <class Answer>
auto Reporting(Answer (ReplyReader::*read)(), Callback<Answer> onComplete) {
  return [=](ReplyReader& reply) { Report(onComplete, (reply.*read)()); };
}

void LogNumber(ReplyReader& reply) { engine::LogError("{}", reply.Int()); }

void Ignore(ReplyReader&) {}

}  // namespace

// Sends the same function number as QueryRoles but no userId, and reads the answer as a single
// number.
engine::Task WWWConnect::Connect() { return Post(FUNCTION_QUERYROLES, {}, LogNumber); }

engine::Task WWWConnect::QueryRoles(std::uint32_t userID, Callback<IUserData::Roles> onComplete) {
  return Post(FUNCTION_QUERYROLES, {{"userId", userID}}, Reporting(&ReplyReader::Roles, std::move(onComplete)));
}

engine::Task WWWConnect::QueryRole(std::uint32_t userID, std::uint32_t roleID, Callback<UserRole> onComplete) {
  return Post(FUNCTION_QUERYROLE, {{"userId", userID}, {"roleId", roleID}},
              Reporting(&ReplyReader::Role, std::move(onComplete)));
}

engine::Task WWWConnect::SetRole(std::uint32_t userID, std::uint32_t roleID, std::uint32_t groupID,
                                 Callback<bool> onComplete) {
  return Post(FUNCTION_SETROLE, {{"userId", userID}, {"roleId", roleID}, {"groupId", groupID}},
              Reporting(&ReplyReader::Bool, std::move(onComplete)));
}

engine::Task WWWConnect::QueryAccessory(std::uint32_t userID, std::uint32_t accessoryID,
                                        Callback<UserAccessory> onComplete) {
  return Post(FUNCTION_QUERYACCESSORY, {{"userId", userID}, {"accessoryId", accessoryID}},
              Reporting(&ReplyReader::Accessory, std::move(onComplete)));
}

engine::Task WWWConnect::SetAccessory(std::uint32_t userID, std::uint32_t accessoryID, std::uint32_t groupID,
                                      std::uint32_t slotID, Callback<bool> onComplete) {
  return Post(FUNCTION_SETACCESSORY,
              {{"userId", userID}, {"accessoryId", accessoryID}, {"groupId", groupID}, {"slotId", slotID}},
              Reporting(&ReplyReader::Bool, std::move(onComplete)));
}

engine::Task WWWConnect::UpgradeAccessory(std::uint32_t userID, std::uint32_t accessorySlotID,
                                          Callback<bool> onComplete) {
  return Post(FUNCTION_UPGRADEACCESSORY, {{"userId", userID}, {"slotId", accessorySlotID}},
              Reporting(&ReplyReader::Bool, std::move(onComplete)));
}

engine::Task WWWConnect::SetRoleGroup(std::uint32_t userID, std::uint32_t groupID, Callback<bool>) {
  return Post(FUNCTION_SETROLEGROUP, {{"userId", userID}, {"groupId", groupID}}, LogNumber);
}

engine::Task WWWConnect::QueryAccessoryStages(std::uint32_t userID, std::uint32_t accessoryID,
                                              Callback<std::vector<UserAccessory::Stage>>) {
  return Post(FUNCTION_QUERYACCESSORYSTAGES, {{"userId", userID}, {"accessoryId", accessoryID}}, Ignore);
}

engine::Task WWWConnect::UprankAccessory(std::uint32_t userID, std::uint32_t destinationAccessoryID,
                                         std::vector<std::uint32_t> sourceAccessoryIDs,
                                         Callback<std::optional<UserAccessory::Stage>>) {
  // For ids 11 and 12 the fields after accessoryId are sourceCount=2, source0=11 and source1=12.
  // An empty list sends sourceCount=0 and no source field.
  Fields fields{
      {"userId", userID}, {"accessoryId", destinationAccessoryID}, {"sourceCount", sourceAccessoryIDs.size()}};
  for (int position = 0; const std::uint32_t id : sourceAccessoryIDs) {
    fields.emplace_back(fmt::format("source{}", position++), id);
  }
  return Post(FUNCTION_UPRANKACCESSORY, std::move(fields), Ignore);
}

void WWWConnect::OnUpdate() {
  if (!engine::Get<engine::Input>().WentDown(engine::Key::A)) return;
  // Asks for user 0 and discards the roles, so "ok" tells nothing about what they held.
  StartTask(QueryRoles(0, [](const IUserData::Roles&) { engine::LogError("ok"); }));
}

// Takes its arguments by value, since they must live in the coroutine across both waits.
engine::Task WWWConnect::Post(Function function, Fields fields, std::function<void(ReplyReader&)> onReply) {
  co_await WaitingForURL();
  // The wait also ends when no address is configured, so an empty `url` has to be caught here.
  if (url.empty()) {
    engine::LogError("The player-data server has no address");
    co_return;
  }

  engine::HttpOptions options{.url = url, .maxBodyBytes = kMostReplyBytes};
  // The function goes out as its decimal value, such as "2" for FUNCTION_QUERYROLE, so the
  // enumerators' numbers are part of the protocol. The ids follow in the order of `fields`;
  // 4294967295 would be sent as "-1".
  options.form.push_back({"function", fmt::to_string(static_cast<int>(function))});
  // The server takes every id as a signed number.
  for (const auto& [name, id] : fields) options.form.push_back({name, fmt::to_string(static_cast<std::int32_t>(id))});
  // A local of the coroutine, so the body is still there when the handler reads it after the wait.
  const engine::HttpRequest request(std::move(options));
  co_await request;

  if (!request.error().empty()) {
    engine::LogError("The player-data server did not answer: {}", request.error());
    co_return;
  }
  ReplyReader reply(request.body());
  engine::Guard(this, [&] { onReply(reply); });
}

}  // namespace Kestrova
