// The credential file's text, as a damaged or foreign file may hold it. What decodes must encode
// and decode to the same secrets.

#include "FuzzTarget.h"

#include "engine/storage/CredentialFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto secrets = engine::DecodeCredentials(fuzz::Text(data, size));
    if (!secrets) return 0;
    const std::string text = engine::EncodeCredentials(*secrets);
    const auto again = engine::DecodeCredentials(text);
    if (!again) fuzz::Fail("an encoded credential file does not decode");
    if (*again != *secrets) fuzz::Fail("the secrets changed on the way");
    return 0;
}
