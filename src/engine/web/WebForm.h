#pragma once

#include "base/Bytes.h"

#include <string>

namespace vantor::engine {

/// The fields of a POST, in the order they are sent. A form of texts alone goes URL-encoded, one with a binary part
/// as multipart.
class WebForm {
public:
    struct Field {
        std::string name;
        std::string content;
        bool isBinary = false;
    };

    void AddField(std::string name, std::string text) { mFields.push_back({std::move(name), std::move(text), false}); }
    void AddBinary(std::string name, ByteView bytes) {
        mFields.push_back({std::move(name), std::string(AsText(bytes)), true});
    }

    const std::vector<Field>& GetFields() const { return mFields; }

private:
    std::vector<Field> mFields;
};

} // namespace vantor::engine
