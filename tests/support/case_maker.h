#pragma once

#include <deque>
#include <string>

#include "platform/input/model/case.h"
#include "platform/ui/host_messages.h"

namespace test {

/// A host main window that makes the cases it is asked for, unless it refuses.
class CaseMaker : public ui::HostMainWindow {
public:
    CaseMaker() { ui::SetMainWindow(this); }
    ~CaseMaker() override { ui::SetMainWindow(nullptr); }
    CaseMaker(const CaseMaker&) = delete;
    CaseMaker& operator=(const CaseMaker&) = delete;

    std::deque<CCase> cases;
    bool refuses = false;

private:
    CCase* OnCreateCase(const std::string&) override { return refuses ? nullptr : &cases.emplace_back(); }
};

}  // namespace test
