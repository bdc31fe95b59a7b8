/*
 * Opens the user record in any case, the file list unless raw mode is on, and the database if
 * updates are enabled as well.
 */
#include "boot/states/Stores.h"

#include "core/config/GameConfig.h"
#include "core/config/UserRecord.h"
#include "resources/assets/AssetPathCache.h"

namespace vantor {

void OpenStores() {
    UserRecord::Instance().InitDB();
    if (GameConfig::GetClientConfigBool("ResRawMode"))
        return;
    AssetPathCache::Instance().InitFileList();
    if (GameConfig::GetClientConfigBool("UpdateResEnable"))
        AssetPathCache::Instance().InitDB();
}

} // namespace vantor
