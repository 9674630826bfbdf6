#include "platform/base/document_version.h"

namespace {

int g_documentVersion = kCurrentDocVersion;

}  // namespace

int QuillonGetDocVer() {
    return g_documentVersion;
}

ScopedValue<int> UseDocVersion(int version) {
    return {g_documentVersion, version};
}
