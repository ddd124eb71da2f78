// Moves the saves between devices through the document store: offer them under a code, receive them by code and
// password, or withdraw the offer. Each operation calls back exactly once, possibly during the call, unless a newer
// call of the same operation replaces it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "online/transfer/DocumentStore.h"
#include "online/transfer/StoreData.h"

namespace QbLib::DataTransfer {

struct KeptReceipt;

class FireStoreManager : public engine::Component {
 public:
  enum class CreateCodeResult {
    Success = 0,
    InvalidPassword = 1,
    ReuseFindError = 2,
    NewTransferCodeCreationFailed = 3,
    DuplicateNewTransferCode = 4,
    UploadError = 5,
  };
  enum class SendCodeResult {
    Success = 0,
    InvalidPassword = 1,
    NetworkError = 2,
    CodeNone = 3,
    VersionError = 4,
    DataError = 5,
    AuthenticationFailed = 6,
    NoRoom = 7,       // the disk is too full for the files; they are offered again
    Unconfirmed = 8,  // the store did not tell whether it took the receipt: the files wait for the next try
  };
  enum class CancelCodeResult { Success = 0, NetworkError = 1, CodeNone = 2 };
  enum class SearchResult {
    Success = 0,
    Error = 1,    // there is no such document
    TimeOut = 2,  // the store did not tell: it was too slow, or the read failed
  };

  // Who holds the mark that makes an upload received or withdrawn.
  enum class Holder { Self, Other, Nobody, Unknown };

  using State = std::shared_ptr<TransferState>;
  using CreateCodeCallback = std::function<void(CreateCodeResult)>;
  // With Success comes the device's new state, already saved; otherwise null.
  using SendCodeCallback = std::function<void(SendCodeResult, State)>;
  using CancelCodeCallback = std::function<void(CancelCodeResult)>;

  struct Search {
    SearchResult result = SearchResult::TimeOut;
    StoreData document;
    // With Error: whether the store plainly holds no such document, rather than lacking the folder for it.
    bool surelyMissing = false;
  };

  static constexpr std::string_view collectionName = "DataTransfer";
  static constexpr std::string_view cancelStr = StoreData::kCanceledData;

  // Makes the manager, on a persistent node of its own, when there is none.
  static FireStoreManager* Instance();

  void SetRootFolderPath(std::string dir);
  void SetFileList(std::vector<std::string> list) { fileList = std::move(list); }
  void SetTimeOutTime(float seconds) { timeoutSeconds = seconds; }  // of each wait for the store
  void SetHoldingTime(int hours) { holdingHours = hours; }          // for which an upload can be received
  void SetDataStoreDataVersion(int version) { storeDataVersion = version; }

  // These two change `state` in place and save it. An offer is saved as issued before its upload, and stays so when
  // the store does not tell that it refused the upload, so that what may be on offer is withdrawn before the game
  // goes on here.
  void CreateCode(State state, std::string password, DateTime utcNow, CreateCodeCallback onResult);
  void CancelCode(State state, DateTime utcNow, CancelCodeCallback onResult);
  // Receives: replaces this device's files by those offered under the code. Files that wait from an earlier try,
  // whose receipt the store did not confirm, are settled first.
  void SendCode(std::string transferCode, std::string password, DateTime utcNow, SendCodeCallback onResult);
  // Tells the store of a receive that ended before its document said so. SendCode does it too.
  void FinishReceivedDocument();

  // One read. `search` must outlive the routine. An answer that comes after the time limit is dropped.
  engine::Routine SearchStoreData(std::string transferCode, Search& search);

 private:
  using WriteStatus = DocumentStore::WriteStatus;

  engine::Routine CreateCodeRoutine(State state, std::string password, DateTime utcNow, CreateCodeCallback onResult);
  engine::Routine UploadAgain(TransferState& state, StoreData& document, const std::string& password, DateTime utcNow,
                              CreateCodeResult& result);
  engine::Routine UploadUnderNewCode(TransferState& state, const std::string& password, DateTime utcNow,
                                     CreateCodeResult& result);
  engine::Routine UploadIssued(TransferState& state, const TransferState& earlier, const StoreData& document,
                               CreateCodeResult& result);
  engine::Routine SendCodeRoutine(std::string transferCode, std::string password, DateTime utcNow,
                                  SendCodeCallback onResult);
  engine::Routine SettleKeptReceipt(const std::string& transferCode, const std::string& password, DateTime utcNow,
                                    std::optional<SendCodeResult>& result, State& state);
  engine::Routine Finish(const KeptReceipt& kept, DateTime utcNow, SendCodeResult& result, State& state);
  engine::Routine RecordReceipt();
  engine::Routine GiveBack(const std::string& transferCode, StoreData offered, const std::string& receipt,
                           StagedSwap& swap, SendCodeResult& result);
  engine::Routine TakeMark(const std::string& transferCode, int generation, const std::string& receipt, Holder& holder,
                           bool sentBefore);
  engine::Routine ReadMark(const std::string& transferCode, int generation, const std::string& receipt, Holder& holder);
  SendCodeResult CheckReceivable(const Search& search, const std::string& password, DateTime utcNow) const;
  engine::Routine CancelCodeRoutine(State state, DateTime utcNow, CancelCodeCallback onResult);
  engine::Routine Upload(const std::string& transferCode, const StoreData& document, WriteStatus& status);

  std::string rootFolderPath;
  std::vector<std::string> fileList;
  float timeoutSeconds = 0;
  int holdingHours = 0;
  int storeDataVersion = 0;
  engine::RoutineHandle createCodeRoutine, cancelRoutine, sendCodeRoutine, recordRoutine;
};

}  // namespace QbLib::DataTransfer
