// The receiving game is killed while its claim, or the document's write after it, is on the way to the store, and the
// request reaches the store afterwards.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "online/transfer/FireStoreManager.h"
#include "platform/Clock.h"
#include "support/DriveProcess.h"
#include "support/EngineTest.h"
#include "support/Loopback.h"

namespace QbLib::DataTransfer {
namespace {

namespace fs = std::filesystem;
using Fate = support::LossyServer::Fate;
using Received = FireStoreManager::SendCodeResult;
using support::ReadText;
using support::WriteText;

// kivora-drive on the title, receiving `code` with the password "abcd" from `store`.
class ReceivingGame {
 public:
  // The settings and the script are written before the process starts, because it gets only their
  // paths on its command line. The script types the code into the first field and the password
  // into the second, then presses the button that sends them.
  ReceivingGame(const fs::path& home, const fs::path& data, const std::string& store, const std::string& code) {
    WriteText(home / "settings.toml", fmt::format("[transfer]\nstore = \"{}\"\n", store));
    WriteText(home / "receive.play", fmt::format(R"(tap "Model Change"
tap "Receive game data"
tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput1/InputField
type "{}"
tap /CanvasTitle/PanelKisyu/InputWindow/PanelInput2/InputField
type "abcd"
tap "Receive game data"
wait 600
)",
                                                 code));
    process =
        support::StartDrive(home, home / "receive.play", {"--data-dir", data, "--settings", home / "settings.toml"});
  }
  ~ReceivingGame() { Kill(); }

  // Can be called twice: the exchange leaves 0 in `process`, so the destructor does nothing after
  // an explicit Kill. SIGKILL gives the game no chance to save or clean up, and waitpid returns
  // only once it is gone, so it cannot still be writing when the next game opens the same data
  // folder.
  void Kill() {
    if (process <= 0) return;
    kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
  }

 private:
  // Zero means that there is no process to end. The check in Kill matters, since kill() with 0
  // would signal the test's own process group.
  pid_t process = 0;
};

class ReceiverKilledTest : public support::EngineTest {
 protected:
  ReceiverKilledTest() { options.settings.transfer.store = lossy.Url("/"); }

  // Turns the test process into the game that keeps its data in the folder `name`. The folder is
  // set before Restart, and the manager and the transfer state are set up again after it, so
  // pointers taken from an earlier call must be replaced by the one returned here.
  FireStoreManager& Become(const std::string& name) {
    options.folders.data = folder / name;
    Restart();
    // Only a new game gets a save holding its own name. A game that comes back keeps what a
    // transfer has written, which the test relies on after the kill.
    if (!platform::FileExists(DataFile("save"))) WriteText(DataFile("save"), name);
    FireStoreManager& manager = *FireStoreManager::Instance();
    manager.SetRootFolderPath(options.folders.data);
    manager.SetFileList({"save"});
    manager.SetTimeOutTime(60);
    manager.SetHoldingTime(24);
    manager.SetDataStoreDataVersion(13);
    state = std::make_shared<TransferState>();
    EXPECT_TRUE(state->Load());
    return manager;
  }

  // Runs `start` with a callback that stores the result and drops any further arguments. The limit
  // of 61 is one above the timeout of 60 set in Become, so a request that times out can still
  // report. Without an answer the expectation fails and a default Result is returned.
  template <class Result>
  Result Await(auto start) {
    std::optional<Result> result;
    start([&](Result given, auto...) { result = given; });
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }, 61));
    return result.value_or(Result{});
  }

  nlohmann::json Document(const std::string& code) const {
    return nlohmann::json::parse(ReadText(server.Root() / "DataTransfer" / (code + ".json")));
  }

  support::Nginx server;
  // Asked anew for each request through the lambda in `lossy`, so a test can change the treatment
  // of requests by assigning to it. It is declared before `lossy` and so outlives it.
  std::function<Fate(std::string_view method, std::string_view target)> fate = [](auto, auto) { return Fate::Answer; };
  support::LossyServer lossy{server.Url(), [this](auto method, auto target) { return fate(method, target); }};
  FireStoreManager::State state;
  DateTime now = {DateTime::FromUnixMillis(support::kStartTimeMs).Ticks + 1};
};

TEST_F(ReceiverKilledTest, AReceiverKilledWhileARequestIsOnTheWayFinishesAfterARestart) {
  // The first round holds back the MOVE that claims the code, the second the PUT of the document
  // that follows the claim.
  for (const bool claim : {true, false}) {
    FireStoreManager* manager = &Become("a");
    ASSERT_EQ(
        Await<FireStoreManager::CreateCodeResult>([&](auto done) { manager->CreateCode(state, "abcd", now, done); }),
        FireStoreManager::CreateCodeResult::Success);
    // Copied now, because Become replaces `state`.
    const std::string code = state->TransferCode;
    Become("b");
    // In the second round this folder still holds the "a" received in the first, which would make
    // the later check pass without any transfer.
    WriteText(DataFile("save"), "b");
    fate = [claim](std::string_view method, std::string_view target) {
      const bool document = method == "PUT" && target.ends_with(".json") && !target.ends_with("/store.json");
      return (claim ? method == "MOVE" : document) ? Fate::Hold : Fate::Answer;
    };
    {
      ReceivingGame game(folder.Path(), options.folders.data, lossy.Url("/"), code);
      // Waiting for the hold puts the kill after the request was sent and before the store has
      // seen it.
      ASSERT_TRUE(lossy.WaitUntilHolding());
      game.Kill();
    }
    fate = [](auto, auto) { return Fate::Answer; };
    lossy.Release();

    // The retry after a restart finishes what the killed game began.
    manager = &Become("b");
    // With the claim held, the save has not been replaced yet and the code has to be sent again.
    // With the document held, the save is already "a" and only the document is left to write.
    if (claim) {
      EXPECT_EQ(Await<Received>([&](auto done) { manager->SendCode(code, "abcd", now, done); }), Received::Success);
    } else {
      EXPECT_EQ(ReadText(DataFile("save")), "a");
      manager->FinishReceivedDocument();
    }
    // Nothing is left to finish.
    EXPECT_TRUE(StepUntil([&] { return !fs::exists(DataFile("received")); }, 5));
    EXPECT_EQ(Document(code)["delFlag"], true);
    EXPECT_EQ(ReadText(DataFile("save")), "a");
    EXPECT_FALSE(fs::exists(DataFile("waiting")));

    // Once the transfer is finished the code is used up: a third game gets nothing and keeps its
    // save, and the sender has nothing left to cancel.
    manager = &Become("c");
    EXPECT_EQ(Await<Received>([&](auto done) { manager->SendCode(code, "abcd", now, done); }), Received::CodeNone);
    EXPECT_EQ(ReadText(DataFile("save")), "c");
    manager = &Become("a");
    EXPECT_EQ(Await<FireStoreManager::CancelCodeResult>([&](auto done) { manager->CancelCode(state, now, done); }),
              FireStoreManager::CancelCodeResult::CodeNone);
  }
}

}  // namespace
}  // namespace QbLib::DataTransfer
