#include "online/transfer/FireStoreManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/scene/World.h"
#include "framework/codec/Ciphers.h"

namespace QbLib::DataTransfer {

// A receipt that the store has not confirmed, kept with the files that wait for it.
struct KeptReceipt {
  std::string transferCode;
  std::string receipt;
  StoreData offered;  // as it was read
};

namespace {

using engine::Routine;

constexpr int kMostCandidates = 3;
constexpr int64_t kTicksPerHour = Qb::Kivo::kMillisPerHour * DateTime::kTicksPerMilli;

constexpr size_t kReceiptBytes = 12;
// How often one receipt is sent to take a mark whose name stays free after an unknown answer.
constexpr int kMostClaims = 2;

engine::Handle<FireStoreManager> instance;

using Holder = FireStoreManager::Holder;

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

// What the store is still to be told of a receive: the code and its document as received.
std::filesystem::path RecordNoteFile(const std::filesystem::path& root) { return root / "received" / "note"; }

void DropRecordNote(const std::filesystem::path& root) {
  std::error_code ignored;
  std::filesystem::remove_all(RecordNoteFile(root).parent_path(), ignored);
}

std::string RecordNoteOf(const std::string& transferCode, const StoreData& received) {
  return nlohmann::json{{"code", transferCode}, {"received", nlohmann::json::parse(received.ToJson())}}.dump();
}

std::optional<std::pair<std::string, StoreData>> RecordOf(std::string_view note) {
  const nlohmann::json object = nlohmann::json::parse(note, nullptr, false);
  if (!object.is_object() || !object.value("code", nlohmann::json()).is_string() || !object.contains("received")) {
    return std::nullopt;
  }
  const std::string code = object["code"];
  std::optional<StoreData> received = StoreData::FromJson(object["received"].dump());
  if (!received || !TransferState::IsTransferCode(code)) return std::nullopt;
  return std::pair{code, std::move(*received)};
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

// The state says "issued" under the code before the upload starts, so that neither a crash during it nor an answer
// that never comes can leave the game playable here while the store may offer it: until the store tells that the
// upload was refused, the player withdraws it before playing on.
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
  co_await UploadIssued(state, earlier, document, result);
}

Routine FireStoreManager::UploadUnderNewCode(TransferState& state, const std::string& password, DateTime utcNow,
                                             CreateCodeResult& result) {
  const TransferState earlier = state.Clone();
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
  if (document.data.empty() || !state.Save()) {
    state = earlier;
    co_return;
  }
  co_await UploadIssued(state, earlier, document, result);
}

Routine FireStoreManager::UploadIssued(TransferState& state, const TransferState& earlier, const StoreData& document,
                                       CreateCodeResult& result) {
  WriteStatus status{};
  co_await Upload(state.TransferCode, document, status);
  if (status == WriteStatus::Written) result = CreateCodeResult::Success;
  if (status != WriteStatus::Failed) co_return;
  // Refused, so nothing is on offer. Should the state file keep saying otherwise, withdrawing finds the document
  // as it was, or none, and succeeds.
  state = earlier;
  [[maybe_unused]] const bool saved = state.Save();
}

void FireStoreManager::SendCode(std::string transferCode, std::string password, DateTime utcNow,
                                SendCodeCallback onResult) {
  sendCodeRoutine.Stop();
  sendCodeRoutine =
      StartRoutine(SendCodeRoutine(std::move(transferCode), std::move(password), utcNow, std::move(onResult)));
}

void FireStoreManager::FinishReceivedDocument() {
  if (!recordRoutine.IsRunning()) recordRoutine = StartRoutine(RecordReceipt());
}

Routine FireStoreManager::SendCodeRoutine(std::string transferCode, std::string password, DateTime utcNow,
                                          SendCodeCallback onResult) {
  if (!Util::IsValidPassword(password)) co_return onResult(SendCodeResult::InvalidPassword, nullptr);
  transferCode = TransferState::AsTransferCode(transferCode);
  co_await RecordReceipt();
  State state;
  std::optional<SendCodeResult> settled;
  co_await SettleKeptReceipt(transferCode, password, utcNow, settled, state);
  if (settled) co_return onResult(*settled, state);

  Search search;
  co_await SearchStoreData(transferCode, search);
  const SendCodeResult verdict = CheckReceivable(search, password, utcNow);
  if (verdict != SendCodeResult::Success) co_return onResult(verdict, nullptr);

  // The files change only once this device holds the mark, which one device alone can take. They wait on disk with
  // the receipt before the store can take it, so that a game that quits or is killed meanwhile finishes at its next
  // try.
  bool noRoom = false;
  const std::unique_ptr<StagedSwap> swap = search.document.Stage(rootFolderPath, &noRoom);
  if (!swap) co_return onResult(noRoom ? SendCodeResult::NoRoom : SendCodeResult::DataError, nullptr);
  const KeptReceipt kept{transferCode, NewReceipt(), std::move(search.document)};
  if (!swap->KeepAside(NoteOf(kept))) co_return onResult(SendCodeResult::NetworkError, nullptr);
  Holder holder{};
  co_await TakeMark(transferCode, kept.offered.generateCount, kept.receipt, holder, false);
  if (holder == Holder::Unknown) co_return onResult(SendCodeResult::Unconfirmed, nullptr);
  if (holder != Holder::Self) {
    StagedSwap::DropKept(rootFolderPath);
    co_return onResult(holder == Holder::Other ? SendCodeResult::CodeNone : SendCodeResult::NetworkError, nullptr);
  }
  SendCodeResult result{};
  co_await Finish(kept, utcNow, result, state);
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
    co_await TakeMark(kept->transferCode, generation, kept->receipt, holder, true);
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
  SendCodeResult finished{};
  co_await Finish(*kept, utcNow, finished, state);
  result = finished;
}

// The mark has decided, so the files go in place at once; the store's document says so afterwards, from a note that
// stays until it has, so that a game that quits or is killed in between tells the store at its next start.
Routine FireStoreManager::Finish(const KeptReceipt& kept, DateTime utcNow, SendCodeResult& result, State& state) {
  const std::unique_ptr<StagedSwap> swap = StagedSwap::TakeUp(rootFolderPath);
  if (swap->Staged() != SwapResult::Done) {
    result = SendCodeResult::DataError;
    co_return;
  }
  StoreData received = kept.offered;
  received.Delete(utcNow);
  const bool noted =
      platform::WriteFile(RecordNoteFile(rootFolderPath), platform::AsBytes(RecordNoteOf(kept.transferCode, received)))
          .Ok();
  if (StoreData::PutInPlace(*swap) == SwapResult::Refused) {
    DropRecordNote(rootFolderPath);
    co_await GiveBack(kept.transferCode, kept.offered, kept.receipt, *swap, result);
    co_return;
  }
  state = std::make_shared<TransferState>();
  state->InitAfterRestore(received.dataTypeCode);
  // The files are this device's now, so the receive has succeeded whatever the state file says: one that could not
  // be written keeps this device's earlier code, which another upload renews.
  [[maybe_unused]] const bool saved = state->Save();
  result = SendCodeResult::Success;
  if (!noted) {
    WriteStatus status{};
    co_await Upload(kept.transferCode, received, status);
    co_return;
  }
  co_await RecordReceipt();
}

// Tells the store of a receive whose document it has not recorded yet. A refusal would come again, so only a write
// whose answer is unknown is tried again later.
Routine FireStoreManager::RecordReceipt() {
  const platform::ReadResult note = platform::ReadFile(RecordNoteFile(rootFolderPath));
  if (!note.Found()) co_return;
  const std::optional<std::pair<std::string, StoreData>> record = RecordOf(platform::AsText(note.bytes));
  if (!record) co_return DropRecordNote(rootFolderPath);
  WriteStatus status{};
  co_await Upload(record->first, record->second, status);
  if (status != WriteStatus::Unanswered) DropRecordNote(rootFolderPath);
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

// `sentBefore`: an earlier claim of the same receipt may have been carried out, or may yet be. A claim whose answer
// is unknown is read back, and while the name is still free it is claimed again, so that a claim that comes late
// meets this receipt in its place: the name then holds this receipt or another, never nobody's while one may land.
Routine FireStoreManager::TakeMark(const std::string& transferCode, int generation, const std::string& receipt,
                                   Holder& holder, bool sentBefore) {
  using DocumentStore::ClaimStatus;
  for (int claims = 0;; ++claims) {
    if (sentBefore) {
      co_await ReadMark(transferCode, generation, receipt, holder);
      if (holder != Holder::Nobody) co_return;
      if (claims == kMostClaims) {
        holder = Holder::Unknown;
        co_return;
      }
    }
    const auto mailbox = std::make_shared<std::optional<ClaimStatus>>();
    DocumentStore::Claim(collectionName, MarkName(transferCode, generation), receipt,
                         [mailbox](ClaimStatus status) { *mailbox = status; });
    ClaimStatus status = ClaimStatus::Unanswered;
    co_await Receive(mailbox, timeoutSeconds, status);
    if (status == ClaimStatus::Taken) {
      holder = Holder::Self;
      co_return;
    }
    if (status == ClaimStatus::Failed) {
      holder = sentBefore ? Holder::Unknown : Holder::Nobody;
      co_return;
    }
    if (status == ClaimStatus::Refused) {
      // Somebody holds it, which may be this receipt from an earlier try.
      co_await ReadMark(transferCode, generation, receipt, holder);
      if (holder != Holder::Self && holder != Holder::Other) holder = sentBefore ? Holder::Unknown : Holder::Other;
      co_return;
    }
    sentBefore = true;
  }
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
  // A lookup that cannot tell a missing document from a store that is not where the address says is the network's.
  if (search.result == SearchResult::Error) {
    return search.surelyMissing ? SendCodeResult::CodeNone : SendCodeResult::NetworkError;
  }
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
    co_await TakeMark(state->TransferCode, search.document.generateCount, receipt, holder, false);
    if (holder == Holder::Other) co_return onResult(CancelCodeResult::CodeNone);
    if (holder != Holder::Self) co_return onResult(CancelCodeResult::NetworkError);
    search.document.Cancel(utcNow);
    WriteStatus status{};
    co_await Upload(state->TransferCode, search.document, status);  // for the record: the mark has decided
  }
  // A state file that still says "issued" would keep the game locked here; the next try finds the mark its own.
  state->Cancel();
  if (!state->Save()) {
    state->Uncancel();
    co_return onResult(CancelCodeResult::NetworkError);
  }
  onResult(CancelCodeResult::Success);
}

}  // namespace QbLib::DataTransfer
