/*
 * Reads plain text as a file name and an object with "frame" as a sheet frame, then loads the
 * picture from the matching source.
 */
#include "stage/loading/PictureName.h"

#include "stage/loading/JsonField.h"

namespace vaultlark {

PictureName PictureName::read(const JsonField& field) {
    if (field.isText()) return {field.fileName()};
    JsonObject object(field);
    PictureName frame{object.require("frame").text(), true};
    object.rejectRest();
    return frame;
}

Picture PictureName::load() const {
    if (name.empty()) return {};
    return isFrame ? pictures().frame(name) : pictures().file(name);
}

}  // namespace vaultlark
