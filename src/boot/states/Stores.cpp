#include "boot/states/Stores.h"

#include "core/config/UserRecord.h"

namespace vantor {

void OpenStores() {
    UserRecord::Instance().InitDB();
}

} // namespace vantor
