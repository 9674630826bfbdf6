#include "anchor/tendon/dde_operations.h"

#include "platform/base/cp932.h"
#include "platform/ui/program_link.h"

CDDEOperations::CDDEOperations() : m_link(std::make_unique<ui::ProgramLink>()) {}

CDDEOperations::~CDDEOperations() = default;

bool CDDEOperations::DDEcreateProcess(const std::string& program, const std::vector<std::string>& arguments) {
    return m_link && m_link->Start(program, arguments);
}

bool CDDEOperations::DDEinitiate() {
    // Every line that has come is looked at: one a look would leave a program that talks before it is ready
    // unheard behind its own lines, and what it wrote would pile up.
    while (m_link) {
        const std::optional<std::string> line = m_link->TakeLine();
        if (!line) {
            return false;
        }
        if (line->starts_with("READY")) {
            return true;
        }
    }
    return false;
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
