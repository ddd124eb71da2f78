// What the café simulation asks the tutorial, which holds time still and then
// lets the first bird come on cue.
#pragma once

namespace Qb::Kivo {

class TutorialStatus {
 public:
  // The waiting type at which the first bird is made to come.
  static constexpr int kFirstVisit = 14;

  virtual bool isTutorialEvent() const = 0;
  // -1 while the script waits for nothing.
  virtual int GetTutorialWaitingType() const = 0;

 protected:
  ~TutorialStatus() = default;
};

}  // namespace Qb::Kivo
