// Replaces several files so that a crash at any point leaves the old set or the new one. The new files are first
// written aside; writing the plan that lists them is the moment of decision; what follows is only renaming and
// deleting, which the next start can finish.
#pragma once

#include "online/transfer/FilePack.h"

namespace QbLib::DataTransfer {

enum class SwapResult {
  Done,
  Refused,     // nothing has changed
  Unfinished,  // decided but not carried out: the files must not be used before FinishSwap succeeds
};

SwapResult SwapFiles(const std::filesystem::path& root, const FilePack& pack);

// Carries out a swap that was decided and drops one that was not. True when none is left.
bool FinishSwap(const std::filesystem::path& root);

}  // namespace QbLib::DataTransfer
