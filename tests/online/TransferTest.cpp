#include <gmock/gmock.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "online/transfer/FireStoreManager.h"
#include "support/DataFolder.h"
#include "support/EngineTest.h"
#include "support/Loopback.h"

namespace QbLib::DataTransfer {
namespace {

namespace fs = std::filesystem;
using Created = FireStoreManager::CreateCodeResult;
using Received = FireStoreManager::SendCodeResult;
using Canceled = FireStoreManager::CancelCodeResult;
using nlohmann::json;
using platform::FileOperation;
using support::ReadText;
using support::WriteText;

class TransferTest : public support::EngineTest {
 protected:
  TransferTest() { Become("a"); }

  // Starts on that device, whose one save holds its name until something is received.
  void Become(const std::string& name) {
    options.folders.data = folder / name;
    ++seed;
    Restart();
    if (!platform::FileExists(DataFile("save"))) WriteText(DataFile("save"), name);
    manager = FireStoreManager::Instance();
    manager->SetRootFolderPath(options.folders.data.string() + "/");
    manager->SetFileList({"save"});
    manager->SetTimeOutTime(60);
    manager->SetHoldingTime(24);
    manager->SetDataStoreDataVersion(13);
    state = std::make_shared<TransferState>();
    state->Load();
  }

  void UseStore(std::string place) {
    options.settings.transfer.store = std::move(place);
    Become(options.folders.data.filename());
  }

  template <class Result>
  Result Await(auto start) {
    std::optional<Result> result;
    start([&](Result given, auto...) { EXPECT_FALSE(std::exchange(result, given)); });
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }, 61));
    return result.value();
  }
  Created Offer(std::string password = "abcd") {
    return Await<Created>([&](auto done) { manager->CreateCode(state, password, now, done); });
  }
  Received Receive(std::string code, std::string password = "abcd") {
    return Await<Received>([&](auto done) { manager->SendCode(code, password, now, done); });
  }
  Canceled Withdraw() {
    return Await<Canceled>([&](auto done) { manager->CancelCode(state, now, done); });
  }

  fs::path DocumentFile(const std::string& code) const { return storeFolder / "DataTransfer" / (code + ".json"); }
  json Document(const std::string& code) const { return json::parse(ReadText(DocumentFile(code))); }
  std::string StateFile() const { return ReadText(DataFile("datacode.sav")); }

  fs::path storeFolder = options.folders.store;
  DateTime now = {DateTime::FromUnixMillis(support::kStartTimeMs).Ticks + 1};  // needs all 64 bits
  FireStoreManager* manager = nullptr;
  FireStoreManager::State state;
};

// The main road, through a folder and through a server that makes no collections by itself.
class StoreKindTest : public TransferTest, public testing::WithParamInterface<bool> {
 protected:
  StoreKindTest() {
    if (!GetParam()) return;
    server.emplace("location / { dav_methods PUT MKCOL MOVE; create_full_put_path off; }");
    storeFolder = server->Root();
    UseStore(server->Url("/"));
  }

  std::optional<support::Nginx> server;
};

TEST_P(StoreKindTest, SavesTravelOnceToWhoeverKnowsCodeAndPassword) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode, senderState = StateFile();
  EXPECT_EQ(senderState.substr(8, 16), code);
  json document = Document(code);
  EXPECT_EQ(document["time"].get<int64_t>(), now.Ticks);
  EXPECT_EQ(document["version"], 13);
  EXPECT_EQ(document["generateCount"], 0);
  EXPECT_THAT(document["type"], testing::StartsWith("R_And_"));
  EXPECT_THAT(document["password"], testing::Not(testing::HasSubstr("abcd")));

  Become("b");
  EXPECT_EQ(Receive(code, "ABCD"), Received::AuthenticationFailed);
  EXPECT_EQ(Receive(std::string(16, 'A')), Received::CodeNone);
  EXPECT_EQ(ReadText(DataFile("save")), "b");
  ASSERT_EQ(Receive(code), Received::Success);
  EXPECT_EQ(ReadText(DataFile("save")), "a");
  EXPECT_EQ(StateFile().substr(24, 24), senderState.substr(24, 24));

  manager->GetNode().Destroy();
  Become("c");  // closing the game at once must not lose the receipt either
  document = Document(code);
  EXPECT_EQ(document["data"], "");
  EXPECT_EQ(document["delFlag"], true);
  EXPECT_THAT(document["type"], testing::HasSubstr("/R_And_"));
  EXPECT_EQ(Receive(code), Received::CodeNone);

  Become("a");
  EXPECT_EQ(Withdraw(), Canceled::CodeNone);
  ASSERT_EQ(Offer(), Created::Success);
  EXPECT_NE(state->TransferCode, code);
}

TEST_P(StoreKindTest, AWithdrawnCodeCanBeOfferedAgainWithANewPassword) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode;
  const json first = Document(code);
  ASSERT_EQ(Withdraw(), Canceled::Success);
  EXPECT_EQ(Document(code)["data"], "cancel");
  EXPECT_EQ(StateFile()[48], 1);
  EXPECT_EQ(Receive(code), Received::CodeNone);

  now.Ticks += 1'000'000'000;
  ASSERT_EQ(Offer("すずめのパスワードは十六文字まで"), Created::Success);
  EXPECT_EQ(state->TransferCode, code);
  EXPECT_EQ(StateFile()[48], 0);
  EXPECT_EQ(Document(code)["generateCount"], 1);
  EXPECT_EQ(Document(code)["createDate"], first["createDate"]);
  EXPECT_EQ(Receive(code), Received::AuthenticationFailed);
}

// Nobody can receive what the store no longer holds, so the game may stay here.
TEST_P(StoreKindTest, ACodeWhoseDocumentTheStoreLostCountsAsWithdrawn) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode;
  fs::remove(DocumentFile(code));
  ASSERT_EQ(Withdraw(), Canceled::Success);
  EXPECT_EQ(StateFile()[48], 1);
  EXPECT_FALSE(fs::exists(DocumentFile(code)));
}

// Two devices that receive one code at the same moment, through a folder and through a server served as the README
// says.
TEST_P(StoreKindTest, OfTwoReceiversAtOnceOneGetsTheGameAndTheOtherIsRefused) {
  std::optional<support::Nginx> readmeServer;
  if (server) {
    readmeServer.emplace();
    storeFolder = readmeServer->Root();
    UseStore(readmeServer->Url("/"));
  }
  for (int round = 0; round < 4; ++round) {
    Become("a");
    ASSERT_EQ(Offer(), Created::Success);
    const std::string code = state->TransferCode;
    Become("b");
    WriteText(DataFile("save"), "b");
    const fs::path other = folder / "c";
    WriteText(other / "save", "c");
    auto& second = Top().AddChild("Second").Add<FireStoreManager>();
    second.SetRootFolderPath(other);
    second.SetFileList({"save"});
    second.SetTimeOutTime(60);
    second.SetHoldingTime(24);
    second.SetDataStoreDataVersion(13);

    std::multiset<Received> results;
    manager->SendCode(code, "abcd", now, [&](Received result, auto) { results.insert(result); });
    second.SendCode(code, "abcd", now, [&](Received result, auto) { results.insert(result); });
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }, 61));
    EXPECT_THAT(results, testing::ElementsAre(Received::Success, Received::CodeNone)) << round;
    EXPECT_NE(ReadText(DataFile("save")) == "a", ReadText(other / "save") == "a") << round;
    EXPECT_FALSE(fs::exists(DataFile("incoming")) || fs::exists(other / "incoming"));
  }
}

INSTANTIATE_TEST_SUITE_P(Transfer, StoreKindTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WebDav" : "Folder"; });

// In front of a server that carries out every request, one that loses the answers that a test picks.
class LostAnswerTest : public TransferTest {
 protected:
  using Fate = support::LossyServer::Fate;

  LostAnswerTest() {
    storeFolder = server.Root();
    UseStore(lossy.Url("/"));
  }

  // The server asks on a thread of its own, also while a test gives it another rule.
  class GuardedRule {
   public:
    GuardedRule& operator=(support::LossyServer::Rule next) {
      const std::lock_guard lock(mutex);
      rule = std::move(next);
      return *this;
    }
    Fate operator()(std::string_view method, std::string_view target) {
      const std::lock_guard lock(mutex);
      return rule(method, target);
    }

   private:
    std::mutex mutex;
    support::LossyServer::Rule rule = [](auto, auto) { return Fate::Answer; };
  };

  support::Nginx server;
  GuardedRule fate;
  support::LossyServer lossy{server.Url(), [this](auto method, auto target) { return fate(method, target); }};
};

// Marks a receipt or a withdrawal.
bool IsMark(std::string_view method, std::string_view target) {
  return method == "MOVE" || (method == "PUT" && target.ends_with(".json") && !target.ends_with("/store.json"));
}

TEST_F(LostAnswerTest, AReceiptThatTheStoreTookButNeverConfirmedIsFinishedByTheNextTry) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode;
  Become("b");
  manager->SetTimeOutTime(0.5);
  const support::FolderContents before = support::ReadFolder(options.folders.data);

  // The store writes every mark and answers none, and once it has one, it answers everything else too late.
  fate = [marked = false](std::string_view method, std::string_view target) mutable {
    if (IsMark(method, target)) marked = true;
    return marked ? IsMark(method, target) ? Fate::Drop : Fate::AnswerLate : Fate::Answer;
  };
  EXPECT_EQ(Receive(code), Received::Unconfirmed);
  EXPECT_EQ(support::ReadFolder(options.folders.data), before);
  EXPECT_EQ(Receive(code, "abce"), Received::AuthenticationFailed);

  // One more try, after a restart, with the marks still unanswered.
  fate = [](std::string_view method, std::string_view target) {
    return IsMark(method, target) ? Fate::Drop : Fate::Answer;
  };
  Become("b");
  EXPECT_EQ(Receive(code), Received::Success);
  EXPECT_EQ(ReadText(DataFile("save")), "a");
  EXPECT_FALSE(fs::exists(DataFile("waiting")));

  Become("c");
  EXPECT_EQ(Receive(code), Received::CodeNone);
  EXPECT_EQ(ReadText(DataFile("save")), "c");
  Become("a");
  EXPECT_EQ(Withdraw(), Canceled::CodeNone);
}

TEST_F(LostAnswerTest, AWithdrawalWhoseAnswerIsLostIsKnownAsTheSendersOwn) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode;
  fate = [](std::string_view method, std::string_view target) {
    return IsMark(method, target) ? Fate::Drop : Fate::Answer;
  };
  manager->SetTimeOutTime(1);
  ASSERT_EQ(Withdraw(), Canceled::Success);
  EXPECT_TRUE(state->IsCanceled);
  ASSERT_EQ(Withdraw(), Canceled::Success);
  Become("b");
  EXPECT_EQ(Receive(code), Received::CodeNone);
  EXPECT_EQ(ReadText(DataFile("save")), "b");

  // Offered again, the game can be received once more.
  fate = [](auto, auto) { return Fate::Answer; };
  Become("a");
  ASSERT_EQ(Offer(), Created::Success);
  EXPECT_EQ(state->TransferCode, code);
  Become("b");
  EXPECT_EQ(Receive(code), Received::Success);
}

// Files that cannot go in place give the game back, which counts once the store shows it offered again.
TEST_F(LostAnswerTest, AGiveBackWhoseAnswerIsLostCountsOnceTheStoreShowsIt) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode;
  Become("b");
  manager->SetTimeOutTime(1);
  const support::FolderContents before = support::ReadFolder(options.folders.data);
  for (const bool readable : {true, false}) {
    // The give-back is written unanswered; then the document may not be read either.
    fate = [readable, writes = 0](std::string_view method, std::string_view target) mutable {
      const bool document = target.ends_with(".json") && !target.ends_with("/store.json");
      if (document && method == "PUT") ++writes;
      return document && (method == "PUT" || (writes == 1 && !readable)) ? Fate::Drop : Fate::Answer;
    };
    const platform::FileFault fault(FileOperation::Rename, "plan");
    EXPECT_EQ(Receive(code), readable ? Received::DataError : Received::Unconfirmed);
    EXPECT_EQ(support::ReadFolder(options.folders.data), before);
  }
  EXPECT_EQ(Document(code)["generateCount"], 2);
  fate = [](auto, auto) { return Fate::Answer; };
  EXPECT_EQ(Receive(code), Received::Success);
  EXPECT_EQ(ReadText(DataFile("save")), "a");
  EXPECT_EQ(Document(code)["delFlag"], true);
}

// A store address that names another place on the server answers every document as missing.
TEST_F(LostAnswerTest, AWrongStoreAddressIsANetworkErrorAndNotALostDocument) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode, before = StateFile();
  UseStore(server.Url("/elsewhere/"));
  EXPECT_EQ(Withdraw(), Canceled::NetworkError);
  EXPECT_EQ(StateFile(), before);
  Become("b");
  EXPECT_EQ(Receive(code), Received::NetworkError);
  UseStore(server.Url("/"));
  EXPECT_EQ(Receive(code), Received::Success);
}

// The game has exactly one holder: `receiver` has it, a third device is refused and the sender cannot withdraw it.
#define EXPECT_ONLY_HOLDER(receiver, code)         \
  do {                                             \
    Become(receiver);                              \
    EXPECT_EQ(ReadText(DataFile("save")), "a");    \
    EXPECT_FALSE(fs::exists(DataFile("waiting"))); \
    Become("c");                                   \
    EXPECT_EQ(Receive(code), Received::CodeNone);  \
    EXPECT_EQ(ReadText(DataFile("save")), "c");    \
    Become("a");                                   \
    EXPECT_EQ(Withdraw(), Canceled::CodeNone);     \
  } while (false)

// A gateway in front of the store that gives up waiting says 504 while the store goes on, and a server that fails
// after the work says 500: neither tells that the claim was not carried out.
TEST_F(LostAnswerTest, AClaimAnsweredWithAServersErrorAfterItWasCarriedOutIsTheReceivers) {
  // A real gateway too, whose patience ends while the store is still busy with the claim.
  const support::Nginx gateway(fmt::format(
      "location / {{ proxy_pass {}; proxy_set_header Host $http_host; proxy_read_timeout 1s; }}", lossy.Url()));
  for (const Fate error : {Fate::Answer500, Fate::Answer504, Fate::AnswerLate}) {
    if (error == Fate::AnswerLate) UseStore(gateway.Url("/"));
    Become("a");
    ASSERT_EQ(Offer(), Created::Success);
    const std::string code = state->TransferCode;
    Become("b");
    WriteText(DataFile("save"), "b");
    fate = [error](std::string_view method, auto) { return method == "MOVE" ? error : Fate::Answer; };
    EXPECT_EQ(Receive(code), Received::Success);
    fate = [](auto, auto) { return Fate::Answer; };
    EXPECT_ONLY_HOLDER("b", code);
  }
  EXPECT_THAT(gateway.Requests(), testing::HasSubstr("MOVE "));
}

// The player closes the game while it says that it is communicating, and the request reaches the store afterwards:
// the claim, or the document's write after it.
TEST_F(LostAnswerTest, AReceiverThatQuitsWhileARequestIsOnTheWayFinishesAfterARestart) {
  for (const bool claim : {true, false}) {
    Become("a");
    ASSERT_EQ(Offer(), Created::Success);
    const std::string code = state->TransferCode;
    Become("b");
    WriteText(DataFile("save"), "b");
    fate = [claim](std::string_view method, std::string_view target) {
      const bool held = claim ? method == "MOVE" : method == "PUT" && IsMark(method, target);
      return held ? Fate::Hold : Fate::Answer;
    };
    std::optional<Received> result;
    manager->SendCode(code, "abcd", now, [&](Received given, auto) { result = given; });
    ASSERT_TRUE(StepUntil([&] { return lossy.IsHolding(); }, 10));
    Become("b");  // quits, as closing the window does, with the request still held
    fate = [](auto, auto) { return Fate::Answer; };
    lossy.Release();
    EXPECT_FALSE(result);
    // Once the store has the claim, the files are this device's, whatever the store's document says yet.
    if (!claim) {
      EXPECT_EQ(ReadText(DataFile("save")), "a");
    }
    EXPECT_EQ(Receive(code), claim ? Received::Success : Received::CodeNone);
    EXPECT_TRUE(StepUntil([&] { return Document(code)["delFlag"] == true; }, 5));
    EXPECT_FALSE(fs::exists(DataFile("received")));
    EXPECT_ONLY_HOLDER("b", code);
  }
}

// The sender's upload reached the store, but its answer did not reach the sender.
TEST_F(LostAnswerTest, ASendWhoseAnswerIsLostStaysOnOfferUntilItIsWithdrawn) {
  for (const Fate lost : {Fate::Drop, Fate::Answer500}) {
    for (const bool reuse : {false, true}) {
      Become(fmt::format("sender{}{}", static_cast<int>(lost), reuse));
      if (reuse) {
        ASSERT_TRUE(Offer() == Created::Success && Withdraw() == Canceled::Success);
      }
      manager->SetTimeOutTime(1);
      fate = [lost](std::string_view method, std::string_view target) {
        return IsMark(method, target) && method == "PUT" ? lost : Fate::Answer;
      };
      EXPECT_EQ(Offer(), Created::UploadError);
      fate = [](auto, auto) { return Fate::Answer; };
      const std::string code = state->TransferCode;
      EXPECT_THAT(Document(code)["data"], testing::AllOf(testing::Ne(""), testing::Ne("cancel")));
      // The game here stays locked under the code that may be on offer, until that is withdrawn.
      ASSERT_TRUE(state->Load());
      EXPECT_TRUE(state->IsBackupTransferred());
      EXPECT_EQ(state->TransferCode, code);
      EXPECT_EQ(Withdraw(), Canceled::Success);
      Become("b");
      EXPECT_EQ(Receive(code), Received::CodeNone);
      EXPECT_EQ(ReadText(DataFile("save")), "b");
    }
  }
}

// An administrator may clean away the store's own document, which tells that the collection is there.
TEST_F(LostAnswerTest, AStoreWithoutItsOwnDocumentStrandsNobody) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string first = state->TransferCode;
  Become("d");
  WriteText(DataFile("save"), "d");
  ASSERT_EQ(Offer(), Created::Success);
  const std::string second = state->TransferCode;
  const fs::path mark = storeFolder / "DataTransfer" / "store.json";

  // A claim that is lost on the way, with every read after it too late.
  Become("b");
  ASSERT_TRUE(fs::remove(mark));
  manager->SetTimeOutTime(0.5);
  fate = [claimed = false](std::string_view method, std::string_view) mutable {
    if (method == "MOVE") claimed = true;
    return method == "MOVE" ? Fate::Lose : claimed ? Fate::AnswerLate : Fate::Answer;
  };
  EXPECT_EQ(Receive(first), Received::Unconfirmed);
  fate = [](auto, auto) { return Fate::Answer; };

  // The next try, also with another code, learns that nobody holds the name and takes it.
  Become("b");
  EXPECT_EQ(Receive(second), Received::Success);
  EXPECT_ONLY_HOLDER("b", first);
  Become("c");
  EXPECT_EQ(Receive(second), Received::Success);
  EXPECT_EQ(ReadText(DataFile("save")), "d");

  // Neither the document nor the store's own: the sender's withdrawal finds the collection all the same.
  Become("e");
  ASSERT_EQ(Offer(), Created::Success);
  ASSERT_TRUE(fs::remove(DocumentFile(state->TransferCode)));
  fs::remove(mark);
  EXPECT_EQ(Withdraw(), Canceled::Success);
  EXPECT_TRUE(StepUntil([&] { return fs::exists(mark); }, 5));
}

// A withdrawal that the store recorded while the state file could not be written is not done yet.
TEST_F(TransferTest, AWithdrawalWhoseStateFileCannotBeWrittenIsNotReportedDone) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string before = StateFile();
  {
    const platform::FileFault fault(FileOperation::Write, "datacode.sav");
    EXPECT_EQ(Withdraw(), Canceled::NetworkError);
    EXPECT_FALSE(state->IsCanceled);
  }
  EXPECT_EQ(StateFile(), before);
  EXPECT_EQ(Withdraw(), Canceled::Success);
  EXPECT_EQ(StateFile()[48], 1);
}

TEST(TransferCodeTest, ACodeAsPastedLosesTheBlanksAroundItAndItsCase) {
  for (const char* pasted :
       {"ABCDEFGH34567899", " abcdefgh34567899\n", "\tABCDefgh34567899 \r\n", "\u3000 ABCDEFGH34567899\u3000"}) {
    EXPECT_EQ(TransferState::AsTransferCode(pasted), "ABCDEFGH34567899") << pasted;
  }
  EXPECT_EQ(TransferState::AsTransferCode("ABCD EFGH"), "ABCD EFGH");  // blanks inside stay, and fail as a code
}

TEST_F(TransferTest, AReceiveOnAFullDiskSaysSoAndLeavesTheGameOffered) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode;
  const json offered = Document(code);
  Become("b");
  {
    const platform::FileFault full(
        [](FileOperation operation, const fs::path& path) {
          return operation == FileOperation::Write && path.parent_path().filename() == "incoming";
        },
        ENOSPC);
    EXPECT_EQ(Receive(code), Received::NoRoom);
  }
  EXPECT_EQ(ReadText(DataFile("save")), "b");
  EXPECT_EQ(Document(code), offered);
  EXPECT_EQ(Receive(code), Received::Success);
}

TEST_F(TransferTest, ADocumentIsRefusedForEachOfItsReasons) {
  constexpr int64_t kDay = 24 * 36'000'000'000;
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode;
  const json offered = Document(code);
  const std::pair<json, Received> cases[] = {
      {{{"banFlag", true}}, Received::CodeNone},
      {{{"time", now.Ticks - kDay - 1}}, Received::CodeNone},
      {{{"version", 14}}, Received::VersionError},
      {{{"data", "AAAA"}}, Received::DataError},
      {{{"password", "abcd"}}, Received::AuthenticationFailed},
      {{{"delFlag", "no"}}, Received::NetworkError},
      {{{"time", now.Ticks - kDay}, {"version", 12}}, Received::Success},
  };
  Become("b");
  for (const auto& [change, expected] : cases) {
    EXPECT_EQ(ReadText(DataFile("save")), "b");
    json document = offered;
    document.update(change);
    WriteText(DocumentFile(code), document.dump());
    EXPECT_EQ(Receive(code), expected) << change;
  }
}

TEST_F(TransferTest, BadInputAndAStoreThatCannotBeReadAreToldApart) {
  WriteText(folder / "not a folder", "");
  UseStore(folder / "not a folder");
  const std::string before = StateFile();
  for (const char* password : {"abc", "abcdefghijklmnopq", "🐦🐦🐦🐦🐦🐦🐦🐦a"}) {
    EXPECT_EQ(Offer(password), Created::InvalidPassword);
    EXPECT_EQ(Receive("../../aaaaaaaaaa", password), Received::InvalidPassword);
  }
  for (const char* code : {"../../aaaaaaaaaa", "ABCDEFGHIJKLMNOP", ""}) EXPECT_EQ(Receive(code), Received::CodeNone);
  EXPECT_EQ(Receive(state->TransferCode), Received::NetworkError);
  EXPECT_EQ(Offer(), Created::ReuseFindError);
  EXPECT_EQ(Withdraw(), Canceled::NetworkError);
  EXPECT_EQ(StateFile(), before);
}

// A folder without its documents may not be the one that the code went to, or not be there for the moment.
TEST_F(TransferTest, AStoreWithoutItsDocumentsFolderCannotTellThatADocumentIsLost) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string before = StateFile();
  fs::rename(storeFolder / "DataTransfer", folder / "elsewhere");
  EXPECT_EQ(Withdraw(), Canceled::NetworkError);
  EXPECT_EQ(StateFile(), before);
}

// Two devices must never both be given the game, nor one of them be given it while the store goes on offering it.
TEST_F(TransferTest, TheFilesChangeOnlyOnceTheReceiptIsRecorded) {
  ASSERT_EQ(Offer(), Created::Success);
  const std::string code = state->TransferCode;
  const json offered = Document(code);
  const support::Nginx readOnly("location / { limit_except GET { deny all; } }");
  WriteText(readOnly.Root() / "DataTransfer" / (code + ".json"), offered.dump());

  Become("b");
  const support::FolderContents before = support::ReadFolder(options.folders.data);
  const auto expectNothingChanged = [&] {
    EXPECT_EQ(support::ReadFolder(options.folders.data), before);
    EXPECT_FALSE(fs::exists(DataFile("incoming")));
    EXPECT_EQ(Document(code), offered);
  };
  {
    const platform::FileFault fault(FileOperation::Write, "receipt");
    EXPECT_EQ(Receive(code), Received::NetworkError);
    expectNothingChanged();
  }
  UseStore(readOnly.Url("/"));
  EXPECT_EQ(Receive(code), Received::NetworkError);
  expectNothingChanged();

  // Should the files not go in place after all, the game is offered again under a mark of its own.
  UseStore("");
  {
    const platform::FileFault fault(FileOperation::Rename, "plan");
    EXPECT_EQ(Receive(code), Received::DataError);
    json again = offered;
    again["generateCount"] = 1;
    EXPECT_EQ(Document(code), again);
    EXPECT_EQ(support::ReadFolder(options.folders.data), before);
  }
  ASSERT_EQ(Receive(code), Received::Success);
  EXPECT_EQ(ReadText(DataFile("save")), "a");
}

TEST_F(TransferTest, SomeoneElsesDocumentIsNeverOverwritten) {
  const std::string before = StateFile();
  const engine::Random start = engine::Random::Global();
  std::array<std::string, 3> candidates;
  for (std::string& code : candidates) WriteText(DocumentFile(code = TransferState::GenerateTransferCode()), "{}");
  const auto offerAgain = [&] {
    engine::Random::Global() = start;
    state->Load();
    return Offer();
  };
  EXPECT_EQ(offerAgain(), Created::NewTransferCodeCreationFailed);
  fs::remove(DocumentFile(candidates[2]));
  {
    const platform::FileFault fault(FileOperation::Read, candidates[0] + ".json");
    EXPECT_EQ(offerAgain(), Created::NewTransferCodeCreationFailed);
  }
  EXPECT_EQ(StateFile(), before);
  EXPECT_EQ(offerAgain(), Created::Success);
  EXPECT_EQ(state->TransferCode, candidates[2]);
}

TEST_F(TransferTest, AnOfferThatFailsLeavesTheDeviceAndTheStoreAsTheyWere) {
  for (const bool reuse : {false, true}) {
    if (reuse) {
      ASSERT_TRUE(Offer() == Created::Success && Withdraw() == Canceled::Success);
    }
    const std::string before = StateFile(), code = state->TransferCode, document = ReadText(DocumentFile(code));
    const platform::FileFault::Filter faults[] = {
        [](FileOperation operation, const fs::path& path) {
          return operation == FileOperation::Read && path.filename() == "save";
        },
        [](FileOperation operation, const fs::path& path) {
          return operation == FileOperation::Write && path.extension() == ".json";
        },
        [](FileOperation operation, const fs::path& path) {
          return operation == FileOperation::Write && path.extension() == ".sav";
        }};
    for (const auto& fails : faults) {
      const platform::FileFault fault(fails);
      EXPECT_EQ(Offer(), Created::UploadError);
      EXPECT_EQ(StateFile(), before);
      EXPECT_EQ(ReadText(DocumentFile(code)), document);
      state->Load();
    }
  }
}

TEST_F(TransferTest, AnUnansweredUploadStaysIssuedAndOnlyTheNewestCallReports) {
  const support::SilentServer silent;
  const support::Nginx server(
      fmt::format("location / {{ if ($request_method = PUT) {{ proxy_pass {}; }} }}", silent.Url()));
  storeFolder = server.Root();
  UseStore(server.Url());
  WriteText(DocumentFile(state->TransferCode), "{}");
  manager->CreateCode(state, "abcd", now, [](Created) { FAIL(); });
  EXPECT_EQ(Offer(), Created::UploadError);
  state->Load();
  EXPECT_TRUE(state->IsBackupTransferred());
}

}  // namespace
}  // namespace QbLib::DataTransfer
