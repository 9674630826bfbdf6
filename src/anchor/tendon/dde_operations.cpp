#include "anchor/tendon/dde_operations.h"

#include "platform/base/cp932.h"
#include "platform/ui/program_link.h"

CDDEOperations::CDDEOperations() : m_link(std::make_unique<ui::ProgramLink>()) {}

CDDEOperations::~CDDEOperations() = default;

bool CDDEOperations::DDEcreateProcess(const std::string& program, const std::vector<std::string>& arguments) {
    return m_link && m_link->Start(program, arguments);
}

bool CDDEOperations::DDEinitiate() {
    const std::optional<std::string> line = m_link ? m_link->TakeLine() : std::nullopt;
    return line && line->starts_with("READY");
}

void CDDEOperations::callDDEexecute(std::string_view command) {
    if (m_link) {
        m_link->Send(command);
    }
}

int CDDEOperations::GetAdviceFlag() {
    if (!m_advice && m_link) {
        m_advice = m_link->TakeLine();
    }
    return m_advice ? 1 : 0;
}

bool CDDEOperations::callDDEgetadvice(CString& text) {
    if (!GetAdviceFlag()) {
        return false;
    }
    text = FromCp932(*m_advice);
    m_advice.reset();
    return true;
}

void CDDEOperations::DDEterminate() {
    m_link.reset();
    m_advice.reset();
}

bool CDDEOperations::IsRunning() const {
    return m_link && m_link->IsRunning();
}

std::string CDDEOperations::Failure() const {
    return m_link ? m_link->Failure() : std::string();
}
