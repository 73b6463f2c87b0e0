#pragma once
// Answers every modal request with a script for its lifetime, and keeps the
// requests as they were asked.
#include <functional>
#include <utility>
#include <vector>

#include "dialogs/ModalHook.h"

namespace testsupport {

class TModalScript {
 public:
  explicit TModalScript(std::function<int(Vcl::TModalRequest&)> answer)
      : m_Old(Vcl::SetModalHook([this, answer = std::move(answer)](Vcl::TModalRequest& request) {
          seen.push_back(request);
          return answer(request);
        })) {}
  ~TModalScript() { Vcl::SetModalHook(m_Old); }
  TModalScript(const TModalScript&) = delete;
  TModalScript& operator=(const TModalScript&) = delete;

  std::vector<Vcl::TModalRequest> seen;

 private:
  Vcl::TModalHook m_Old;
};

}  // namespace testsupport
