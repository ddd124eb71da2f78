#include "online/transfer/FireStoreManager.h"

#include "engine/Time.h"
#include "engine/scene/World.h"

namespace QbLib::DataTransfer {
namespace {

using engine::Routine;

constexpr int kMostCandidates = 3;
constexpr int64_t kTicksPerHour = Qb::Kivo::kMillisPerHour * DateTime::kTicksPerMilli;

engine::Handle<FireStoreManager> instance;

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
  // The code's alphabet has no two characters that differ only in case.
  for (char& letter : transferCode) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  Search search;
  co_await SearchStoreData(transferCode, search);
  const SendCodeResult verdict = CheckReceivable(search, password, utcNow);
  if (verdict != SendCodeResult::Success) co_return onResult(verdict, nullptr);

  // The files change only once the store has taken the mark as received, so that no other device receives them too.
  const std::unique_ptr<StagedSwap> swap = search.document.Stage(rootFolderPath);
  if (!swap) co_return onResult(SendCodeResult::DataError, nullptr);
  StoreData received = search.document;
  received.Delete(utcNow);
  WriteStatus status{};
  co_await Upload(transferCode, received, status);
  if (status != WriteStatus::Written) co_return onResult(SendCodeResult::NetworkError, nullptr);
  if (StoreData::PutInPlace(*swap) == SwapResult::Refused) {
    // Nobody has the game now, so it is offered again.
    co_await Upload(transferCode, search.document, status);
    co_return onResult(SendCodeResult::DataError, nullptr);
  }

  const auto state = std::make_shared<TransferState>();
  state->InitAfterRestore(received.dataTypeCode);
  state->Save();
  onResult(SendCodeResult::Success, state);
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
    search.document.Cancel(utcNow);
    WriteStatus status{};
    co_await Upload(state->TransferCode, search.document, status);
    if (status != WriteStatus::Written) co_return onResult(CancelCodeResult::NetworkError);
  }
  state->Cancel();
  state->Save();
  onResult(CancelCodeResult::Success);
}

}  // namespace QbLib::DataTransfer
