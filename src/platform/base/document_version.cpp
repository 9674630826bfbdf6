#include "platform/base/document_version.h"

namespace {

int documentVersion = kCurrentDocVersion;

}  // namespace

int QuillonGetDocVer() {
    return documentVersion;
}

ScopedValue<int> UseDocVersion(int version) {
    return {documentVersion, version};
}
