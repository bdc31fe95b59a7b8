#include "core/tools/JavaUtils.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/java/Java.h"

namespace vantor {

bool JavaUtils::CheckSimulator() {
    try {
        if (engine::Java::GetSide().AskAboutActivity("com.vexo.util.JavaUtil", "CheckIsSimulator")) {
            Log::Error("检测为模拟器！");
            return true;
        }
    } catch (const Error& failure) {
        Log::Error("检测模拟器报错:{}", failure.what());
    }
    Log::Error("检测为非模拟器！");
    return false;
}

} // namespace vantor
