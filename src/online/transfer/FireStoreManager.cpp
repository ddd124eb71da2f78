#include "online/transfer/FireStoreManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/scene/World.h"
#include "framework/codec/Ciphers.h"

namespace QbLib::DataTransfer {
namespace {

using engine::Routine;

constexpr int kMostCandidates = 3;
constexpr int64_t kTicksPerHour = Qb::Kivo::kMillisPerHour * DateTime::kTicksPerMilli;

constexpr size_t kReceiptBytes = 12;

engine::Handle<FireStoreManager> instance;

using Holder = FireStoreManager::Holder;

// A receipt that the store did not confirm, kept with the files that wait for it.
struct KeptReceipt {
  std::string transferCode;
  std::string receipt;
  StoreData offered;  // as it was read
};

std::string NoteOf(const KeptReceipt& kept) {
  return nlohmann::json{
      {"code", kept.transferCode}, {"receipt", kept.receipt}, {"offered", nlohmann::json::parse(kept.offered.ToJson())}}
      .dump();
}

std::optional<KeptReceipt> KeptReceiptOf(std::string_view note) {
  const nlohmann::json object = nlohmann::json::parse(note, nullptr, false);
  if (!object.is_object() || !object.value("code", nlohmann::json()).is_string() ||
      !object.value("receipt", nlohmann::json()).is_string() || !object.contains("offered")) {
    return std::nullopt;
  }
  std::optional<StoreData> offered = StoreData::FromJson(object["offered"].dump());
  if (!offered) return std::nullopt;
  return KeptReceipt{object["code"], object["receipt"], std::move(*offered)};
}

// The mark of each upload under a code has its own name, so that an upload after a withdrawal can be received.
std::string MarkName(std::string_view transferCode, int generation) {
  return fmt::format("{}.{}", transferCode, generation);
}

// Drawn anew for each receipt, so that two devices of one kind can tell theirs apart.
std::string NewReceipt() {
  return fmt::format("received by {} as {}", Util::GetTypeFieldString(),
                     codec::ToBase64Url(codec::SecureRandomBytes(kReceiptBytes)));
}

// The same for every withdrawal of one upload, so that a withdrawal whose answer was lost is known again.
std::string WithdrawalReceipt(const TransferState& state) {
  return fmt::format("withdrawn by {} at {}", state.DataTypeCode, state.Time);
}

FireStoreManager::SendCodeResult KeepAside(StagedSwap& swap, const KeptReceipt& kept) {
  return swap.KeepAside(NoteOf(kept)) ? FireStoreManager::SendCodeResult::Unconfirmed
                                      : FireStoreManager::SendCodeResult::NetworkError;
}

// Where the store leaves an answer. It is shared, because the routine that asked may have given up by then.
template <class T>
using Mailbox = std::shared_ptr<std::optional<T>>;

// Leaves `answer` as it is when the time runs out.
template <class T>
Routine Receive(Mailbox<T> mailbox, float timeoutSeconds, T& answer) {
  for (double waited = 0; !mailbox->has_value() && waited < timeoutSeconds; waited += engine::Time::Delta()) {
    co_await engine::NextFrame();
  }
  if (mailbox->has_value()) answer = std::move(**mailbox);
}

FireStoreManager::Search Understand(DocumentStore::ReadStatus status, std::string_view text) {
  using enum FireStoreManager::SearchResult;
  using DocumentStore::ReadStatus;
  if (status == ReadStatus::Missing || status == ReadStatus::Unsure) return {Error, {}, status == ReadStatus::Missing};
  std::optional<StoreData> document = status == ReadStatus::Found ? StoreData::FromJson(text) : std::nullopt;
  if (!document) return {TimeOut};
  return {Success, std::move(*document)};
}

}  // namespace

FireStoreManager* FireStoreManager::Instance() {
  if (!instance || instance->GetNode().IsDestroyed()) {
    engine::Node& node = engine::World::Current().Top().AddChild("FireStoreManager");
    node.Persist();
    instance = &node.Add<FireStoreManager>();
  }
  return instance;
}

void FireStoreManager::SetRootFolderPath(std::string dir) {
  if (dir.ends_with('/')) dir.pop_back();
  rootFolderPath = std::move(dir);
}

Routine FireStoreManager::SearchStoreData(std::string transferCode, Search& search) {
  // Typed text must not steer where the store looks.
  const auto mailbox = std::make_shared<std::optional<Search>>();
  if (TransferState::IsTransferCode(transferCode)) {
    DocumentStore::Read(collectionName, transferCode,
                        [mailbox](auto status, auto text) { *mailbox = Understand(status, text); });
  } else {
    *mailbox = {SearchResult::Error, {}, true};
  }
  search = {};
  return Receive(mailbox, timeoutSeconds, search);
}

Routine FireStoreManager::Upload(const std::string& transferCode, const StoreData& document, WriteStatus& status) {
  const auto mailbox = std::make_shared<std::optional<WriteStatus>>();
  DocumentStore::Write(collectionName, transferCode, document.ToJson(),
                       [mailbox](WriteStatus answer) { *mailbox = answer; });
  status = WriteStatus::Unanswered;
  return Receive(mailbox, timeoutSeconds, status);
}

void FireStoreManager::CreateCode(State state, std::string password, DateTime utcNow, CreateCodeCallback onResult) {
  createCodeRoutine.Stop();
  createCodeRoutine =
      StartRoutine(CreateCodeRoutine(std::move(state), std::move(password), utcNow, std::move(onResult)));
}

Routine FireStoreManager::CreateCodeRoutine(State state, std::string password, DateTime utcNow,
                                            CreateCodeCallback onResult) {
  if (!Util::IsValidPassword(password)) co_return onResult(CreateCodeResult::InvalidPassword);
  Search search;
  co_await SearchStoreData(state->TransferCode, search);
  if (search.result == SearchResult::TimeOut) co_return onResult(CreateCodeResult::ReuseFindError);

  CreateCodeResult result = CreateCodeResult::UploadError;
  if (search.result == SearchResult::Success && (!search.document.delFlag || search.document.banFlag)) {
    co_await UploadAgain(*state, search.document, password, utcNow, result);
  } else {
    co_await UploadUnderNewCode(*state, password, utcNow, result);
  }
  onResult(result);
}

// The state says "issued" before the upload starts, so that a crash during it cannot leave the game playable on two
// devices.
Routine FireStoreManager::UploadAgain(TransferState& state, StoreData& document, const std::string& password,
                                      DateTime utcNow, CreateCodeResult& result) {
  const TransferState earlier = state.Clone();
  state.UpdateTime(utcNow);
  state.Uncancel();
  document.IncrementGenerateCount();
  if (!document.SetData(rootFolderPath, fileList, state, password, storeDataVersion, utcNow) || !state.Save()) {
    state = earlier;
    co_return;
  }
  WriteStatus status{};
  co_await Upload(state.TransferCode, document, status);
  if (status == WriteStatus::Written) result = CreateCodeResult::Success;
  if (status == WriteStatus::Failed) {
    state = earlier;
    state.Save();
  }
}

Routine FireStoreManager::UploadUnderNewCode(TransferState& state, const std::string& password, DateTime utcNow,
                                             CreateCodeResult& result) {
  Search search;
  int candidates = 0;
  do {
    state.RenewTransferCode();
    co_await SearchStoreData(state.TransferCode, search);
  } while (search.result == SearchResult::Success && ++candidates < kMostCandidates);
  if (search.result != SearchResult::Error) {
    result = CreateCodeResult::NewTransferCodeCreationFailed;
    co_return;
  }

  state.UpdateTime(utcNow);
  const StoreData document(rootFolderPath, fileList, state, password, storeDataVersion, utcNow);
  if (document.data.empty()) co_return;
  WriteStatus status{};
  co_await Upload(state.TransferCode, document, status);
  // The player reads the code from the state file, so an upload that is not recorded there is of no use.
  if (status == WriteStatus::Written && state.Save()) result = CreateCodeResult::Success;
}

void FireStoreManager::SendCode(std::string transferCode, std::string password, DateTime utcNow,
                                SendCodeCallback onResult) {
  sendCodeRoutine.Stop();
  sendCodeRoutine =
      StartRoutine(SendCodeRoutine(std::move(transferCode), std::move(password), utcNow, std::move(onResult)));
}

Routine FireStoreManager::SendCodeRoutine(std::string transferCode, std::string password, DateTime utcNow,
                                          SendCodeCallback onResult) {
  if (!Util::IsValidPassword(password)) co_return onResult(SendCodeResult::InvalidPassword, nullptr);
  transferCode = TransferState::AsTransferCode(transferCode);
  State state;
  std::optional<SendCodeResult> settled;
  co_await SettleKeptReceipt(transferCode, password, utcNow, settled, state);
  if (settled) co_return onResult(*settled, state);

  Search search;
  co_await SearchStoreData(transferCode, search);
  const SendCodeResult verdict = CheckReceivable(search, password, utcNow);
  if (verdict != SendCodeResult::Success) co_return onResult(verdict, nullptr);

  // The files change only once this device holds the mark, which one device alone can take.
  bool noRoom = false;
  const std::unique_ptr<StagedSwap> swap = search.document.Stage(rootFolderPath, &noRoom);
  if (!swap) co_return onResult(noRoom ? SendCodeResult::NoRoom : SendCodeResult::DataError, nullptr);
  const std::string receipt = NewReceipt();
  Holder holder{};
  co_await TakeMark(transferCode, search.document.generateCount, receipt, holder);
  if (holder == Holder::Other) co_return onResult(SendCodeResult::CodeNone, nullptr);
  if (holder == Holder::Nobody) co_return onResult(SendCodeResult::NetworkError, nullptr);
  if (holder == Holder::Unknown)
    co_return onResult(KeepAside(*swap, {transferCode, receipt, search.document}), nullptr);
  SendCodeResult result{};
  co_await Finish(transferCode, std::move(search.document), receipt, *swap, utcNow, result, state);
  onResult(result, state);
}

// Files that wait for a receipt go in place once the store shows the mark as this device's, and go once it shows
// that the game went elsewhere or was offered again. Until the store tells, they wait.
Routine FireStoreManager::SettleKeptReceipt(const std::string& transferCode, const std::string& password,
                                            DateTime utcNow, std::optional<SendCodeResult>& result, State& state) {
  const std::optional<std::string> note = StagedSwap::KeptNote(rootFolderPath);
  const std::optional<KeptReceipt> kept = note ? KeptReceiptOf(*note) : std::nullopt;
  if (!kept) {
    if (note) StagedSwap::DropKept(rootFolderPath);
    co_return;
  }
  const bool same = kept->transferCode == transferCode;
  if (same && !kept->offered.IsPassword(password)) {
    result = SendCodeResult::AuthenticationFailed;
    co_return;
  }
  const int generation = kept->offered.generateCount;
  Search search;
  co_await SearchStoreData(kept->transferCode, search);
  Holder holder = Holder::Unknown;
  if (search.result == SearchResult::Success && search.document.generateCount > generation) {
    holder = Holder::Nobody;  // offered again since
  } else if (search.result != SearchResult::TimeOut) {
    co_await ReadMark(kept->transferCode, generation, kept->receipt, holder);
  }
  if (holder == Holder::Unknown) {
    result = SendCodeResult::Unconfirmed;
    co_return;
  }
  if (holder != Holder::Self) {
    StagedSwap::DropKept(rootFolderPath);
    if (same && holder == Holder::Other) result = SendCodeResult::CodeNone;
    co_return;
  }
  const std::unique_ptr<StagedSwap> swap = StagedSwap::TakeUp(rootFolderPath);
  if (swap->Staged() != SwapResult::Done) {
    result = SendCodeResult::DataError;
    co_return;
  }
  SendCodeResult finished{};
  co_await Finish(kept->transferCode, kept->offered, kept->receipt, *swap, utcNow, finished, state);
  result = finished;
}

Routine FireStoreManager::Finish(const std::string& transferCode, StoreData offered, const std::string& receipt,
                                 StagedSwap& swap, DateTime utcNow, SendCodeResult& result, State& state) {
  StoreData received = offered;
  received.Delete(utcNow);
  // For whoever reads the code afterwards: the mark has decided already.
  WriteStatus status{};
  co_await Upload(transferCode, received, status);
  if (StoreData::PutInPlace(swap) == SwapResult::Refused) {
    co_await GiveBack(transferCode, std::move(offered), receipt, swap, result);
    co_return;
  }
  state = std::make_shared<TransferState>();
  state->InitAfterRestore(received.dataTypeCode);
  state->Save();
  result = SendCodeResult::Success;
}

// Nobody has the game now, so it is offered again, under a mark of its own. Until the store shows that, the game is
// this device's, and its files wait for the next try.
Routine FireStoreManager::GiveBack(const std::string& transferCode, StoreData offered, const std::string& receipt,
                                   StagedSwap& swap, SendCodeResult& result) {
  StoreData again = offered;
  again.IncrementGenerateCount();
  WriteStatus status{};
  co_await Upload(transferCode, again, status);
  if (status == WriteStatus::Unanswered) {
    Search search;
    co_await SearchStoreData(transferCode, search);
    const bool shown = search.result == SearchResult::Success && !search.document.delFlag &&
                       search.document.generateCount == again.generateCount;
    status = shown ? WriteStatus::Written : WriteStatus::Failed;
  }
  result = status == WriteStatus::Written ? SendCodeResult::DataError
                                          : KeepAside(swap, {transferCode, receipt, std::move(offered)});
}

Routine FireStoreManager::TakeMark(const std::string& transferCode, int generation, const std::string& receipt,
                                   Holder& holder) {
  using DocumentStore::ClaimStatus;
  const auto mailbox = std::make_shared<std::optional<ClaimStatus>>();
  DocumentStore::Claim(collectionName, MarkName(transferCode, generation), receipt,
                       [mailbox](ClaimStatus status) { *mailbox = status; });
  ClaimStatus status = ClaimStatus::Unanswered;
  co_await Receive(mailbox, timeoutSeconds, status);
  if (status == ClaimStatus::Taken || status == ClaimStatus::Failed) {
    holder = status == ClaimStatus::Taken ? Holder::Self : Holder::Nobody;
    co_return;
  }
  // Without an answer the mark tells what came of it. A refusal may be of an earlier try of the same receipt.
  co_await ReadMark(transferCode, generation, receipt, holder);
  if (status == ClaimStatus::Refused && holder != Holder::Self) holder = Holder::Other;
}

Routine FireStoreManager::ReadMark(const std::string& transferCode, int generation, const std::string& receipt,
                                   Holder& holder) {
  using DocumentStore::ReadStatus;
  using Answer = std::pair<ReadStatus, std::string>;
  const auto mailbox = std::make_shared<std::optional<Answer>>();
  DocumentStore::ReadClaim(collectionName, MarkName(transferCode, generation),
                           [mailbox](ReadStatus status, std::string_view text) {
                             *mailbox = Answer{status, std::string(text)};
                           });
  Answer answer{ReadStatus::Failed, {}};
  co_await Receive(mailbox, timeoutSeconds, answer);
  holder = answer.first == ReadStatus::Found     ? answer.second == receipt ? Holder::Self : Holder::Other
           : answer.first == ReadStatus::Missing ? Holder::Nobody
                                                 : Holder::Unknown;
}

FireStoreManager::SendCodeResult FireStoreManager::CheckReceivable(const Search& search, const std::string& password,
                                                                   DateTime utcNow) const {
  const StoreData& document = search.document;
  if (search.result == SearchResult::TimeOut) return SendCodeResult::NetworkError;
  if (search.result == SearchResult::Error) return SendCodeResult::CodeNone;
  if (!document.IsPassword(password)) return SendCodeResult::AuthenticationFailed;
  const bool expired = document.time < utcNow.Ticks - holdingHours * kTicksPerHour;
  if (document.banFlag || document.data == cancelStr || document.delFlag || expired) return SendCodeResult::CodeNone;
  return document.version > storeDataVersion ? SendCodeResult::VersionError : SendCodeResult::Success;
}

void FireStoreManager::CancelCode(State state, DateTime utcNow, CancelCodeCallback onResult) {
  cancelRoutine.Stop();
  cancelRoutine = StartRoutine(CancelCodeRoutine(std::move(state), utcNow, std::move(onResult)));
}

Routine FireStoreManager::CancelCodeRoutine(State state, DateTime utcNow, CancelCodeCallback onResult) {
  Search search;
  co_await SearchStoreData(state->TransferCode, search);
  // Nobody can receive what the store has lost, so that is as good as withdrawn.
  const bool lost = search.result == SearchResult::Error && search.surelyMissing;
  if (search.result != SearchResult::Success && !lost) co_return onResult(CancelCodeResult::NetworkError);
  if (search.document.delFlag) co_return onResult(CancelCodeResult::CodeNone);

  if (!lost) {
    // The mark that a receiver takes, so that the game cannot be both received and withdrawn.
    const std::string receipt = WithdrawalReceipt(*state);
    Holder holder{};
    co_await TakeMark(state->TransferCode, search.document.generateCount, receipt, holder);
    if (holder == Holder::Other) co_return onResult(CancelCodeResult::CodeNone);
    if (holder != Holder::Self) co_return onResult(CancelCodeResult::NetworkError);
    search.document.Cancel(utcNow);
    WriteStatus status{};
    co_await Upload(state->TransferCode, search.document, status);  // for the record: the mark has decided
  }
  state->Cancel();
  state->Save();
  onResult(CancelCodeResult::Success);
}

}  // namespace QbLib::DataTransfer
