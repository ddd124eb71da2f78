// Replaces several files so that a crash at any point leaves the old set or the new one. The new files are first
// written aside; putting the plan that lists them in place is the moment of decision; what follows is only renaming and
// deleting, which the next start can finish.
#pragma once

#include <memory>

#include "online/transfer/FilePack.h"
#include "platform/Files.h"

namespace QbLib::DataTransfer {

enum class SwapResult {
  Done,
  Refused,     // nothing has changed
  Unfinished,  // decided but not carried out: the files must not be used before FinishSwap succeeds
};

// A swap in two halves, for when something else has to succeed in between. Until PutInPlace nothing has changed, and
// what was written aside goes when the swap does.
class StagedSwap {
 public:
  StagedSwap(std::filesystem::path root, const FilePack& pack);
  ~StagedSwap();
  StagedSwap(const StagedSwap&) = delete;
  StagedSwap& operator=(const StagedSwap&) = delete;

  // Done when the new files wait aside. Unfinished when an earlier swap could not be finished first.
  SwapResult Staged() const { return staged; }
  // Why they could not be written aside.
  platform::WriteResult Written() const { return written; }
  // Once, after staging. Refused leaves everything as it was.
  SwapResult PutInPlace();

  // Leaves what waits aside, with a note of what it waits for, to a later swap of the same folder, for when whether it
  // may go in place is not known yet. False, with the stage as it was, when it cannot.
  bool KeepAside(std::string_view note);
  // The note of a stage kept aside in the folder, if any.
  static std::optional<std::string> KeptNote(const std::filesystem::path& root);
  // Takes up the stage kept aside, which Staged() then tells.
  static std::unique_ptr<StagedSwap> TakeUp(const std::filesystem::path& root);
  static void DropKept(const std::filesystem::path& root);

 private:
  explicit StagedSwap(std::filesystem::path root) : root(std::move(root)) {}

  std::filesystem::path root;
  SwapResult staged = SwapResult::Refused;
  platform::WriteResult written;
  bool decided = false;
};

SwapResult SwapFiles(const std::filesystem::path& root, const FilePack& pack);

// Carries out a swap that was decided and drops one that was not. True when none is left.
bool FinishSwap(const std::filesystem::path& root);

}  // namespace QbLib::DataTransfer
