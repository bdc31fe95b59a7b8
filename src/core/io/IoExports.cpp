#include "core/io/IoExports.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/OwnFiles.h"
#include "binding/Exports.h"
#include "core/ScriptRoutine.h"
#include "core/io/FileUtils.h"
#include "core/io/HttpRequest.h"
#include "core/io/JsonConverter.h"
#include "core/io/SqliteTool.h"
#include "core/io/ZipUtility.h"

namespace vantor {
namespace {

using BytesCallback = HttpRequest::HttpSuccessCallBack;
using TextCallback = HttpRequest::HttpLuaCallBack;
using Password = std::optional<std::string>;

BytesCallback AsTextCallback(TextCallback callback) {
    if (!callback)
        return nullptr;
    return [callback = std::move(callback)](const Bytes& body) { callback(std::string(AsText(body))); };
}

void GetText(std::string url, TextCallback onSuccess, TextCallback onFailure) {
    HttpRequest::CreateGetRequest(std::move(url), AsTextCallback(std::move(onSuccess)), std::move(onFailure));
}

void PostForText(std::string url, const engine::WebForm& form, TextCallback onSuccess, TextCallback onFailure) {
    HttpRequest::CreatePostRequest(std::move(url), form, AsTextCallback(std::move(onSuccess)), std::move(onFailure));
}

/// A function that makes a routine, with its result in the form that scripts can run.
template <auto Make, class... Args>
ScriptRoutine ForScripts(Args... args) {
    return ScriptRoutine(Make(std::forward<Args>(args)...));
}

/// Pushes one value. Json bounds the depth of the recursion.
void ConvertJsonDataToLuaTable(lua_State* lua, const Json& value) {
    luaL_checkstack(lua, 3, nullptr);
    const binding::StackGuard stack(lua, 1);
    if (const auto* members = value.GetIf<Json::Members>()) {
        lua_createtable(lua, 0, static_cast<int>(members->size()));
        for (const auto& [name, member] : *members) {
            binding::Push(lua, name);
            ConvertJsonDataToLuaTable(lua, member);
            lua_rawset(lua, -3);
        }
    } else if (const auto* elements = value.GetIf<Json::Array>()) {
        lua_createtable(lua, static_cast<int>(elements->size()), 0);
        lua_Integer position = 0;
        for (const Json& element : *elements) {
            ConvertJsonDataToLuaTable(lua, element);
            lua_rawseti(lua, -2, ++position);
        }
    } else if (const auto* text = value.GetIf<std::string>()) {
        binding::Push(lua, *text);
    } else if (const auto* whole = value.GetIf<std::int64_t>()) {
        binding::Push(lua, *whole);
    } else if (const auto* real = value.GetIf<double>()) {
        binding::Push(lua, *real);
    } else if (const auto* flag = value.GetIf<bool>()) {
        binding::Push(lua, *flag);
    } else {
        lua_pushnil(lua);
    }
}

int ParseJsonToLua(lua_State* lua) {
    binding::StackGuard stack(lua);
    const std::string_view text = binding::Read<std::string_view>(lua, 1);
    Json document;
    try {
        document = Json::Parse(text);
    } catch (const Error&) {
        return stack.Returns(0);
    }
    ConvertJsonDataToLuaTable(lua, document);
    return stack.Returns(1);
}

/// The values that follow the tool and the SQL text. Their texts stay on the stack.
SqliteTool::Values ReadSqlValues(lua_State* lua) {
    const binding::StackGuard stack(lua);
    SqliteTool::Values values;
    for (int index = 3; index <= lua_gettop(lua); ++index) {
        if (lua_isnil(lua, index))
            values.emplace_back();
        else if (lua_isboolean(lua, index))
            values.emplace_back(std::int64_t{lua_toboolean(lua, index)});
        else if (lua_isinteger(lua, index))
            values.emplace_back(binding::Read<std::int64_t>(lua, index));
        else if (binding::Holds<double>(lua, index))
            values.emplace_back(binding::Read<double>(lua, index));
        else
            values.emplace_back(binding::Read<std::string_view>(lua, index));
    }
    return values;
}

template <auto Execute>
int RunSql(lua_State* lua) {
    binding::StackGuard stack(lua);
    SqliteTool& tool = binding::Read<SqliteTool>(lua, 1);
    binding::Push(lua, (tool.*Execute)(binding::Read<std::string_view>(lua, 2), ReadSqlValues(lua)));
    return stack.Returns(1);
}

std::optional<Bytes> UnzipData(std::optional<ByteView> compressed) {
    return ZipUtility::UnzipData(compressed.value_or(ByteView()));
}

bool ZipFileList(const std::vector<std::string>& paths, const std::string& archivePath, const Password& password,
                 const ZipUtility::ZipFilter& filter) {
    return ZipUtility::ZipFileList(paths, archivePath, password.value_or(""), filter);
}

bool UnzipFile(const std::string& archivePath, const std::string& folder, const Password& password) {
    return ZipUtility::UnzipFile(archivePath, folder, password.value_or(""));
}

/// A script may open any database but the client's own, whose values it would otherwise change behind their owners.
void OpenDB(SqliteTool& tool, std::string_view connection) {
    const std::string_view path = connection.substr(std::min(connection.find(':') + 1, connection.size()));
    if (OwnFiles::IsOwn(std::string(path))) {
        tool.CloseDB();
        return Log::Error("Sqlite: {} is one of the client's own files, which are not for scripts to open", path);
    }
    tool.OpenDB(connection);
}

} // namespace

void ExportIo(binding::Exports& lua) {
    lua.Class<HttpRequest>("VantorClient.HttpRequest")
        .Static<&GetText>("CreateGetRequest")
        .Static<&PostForText>("CreatePostRequest")
        .Static<&HttpRequest::CreateGetRequest>("CreateGetRequestRawData")
        .Static<&ForScripts<&HttpRequest::CreateGetRequestItor, std::string, BytesCallback, TextCallback>>(
            "CreateGetRequestItor")
        .Static<&ForScripts<&HttpRequest::CreatePostRequestItor, std::string, const engine::WebForm&, BytesCallback,
                            TextCallback>>("CreatePostRequestItor");

    lua.Class<FileUtils>("VantorClient.FileUtils")
        .Static<&FileUtils::GetFileData>("GetFileData")
        .Static<&FileUtils::GetFileDataString>("GetFileDataString")
        .Static<&FileUtils::GetFileDataAsync>("GetFileDataAsync")
        .Static<&ForScripts<&FileUtils::GetFileDataAyncIter, std::string_view, BytesCallback>>("GetFileDataAyncIter")
        .Static<&FileUtils::CombinePath>("CombinePath");

    lua.Class<JsonConverter>("VantorClient.JsonConverter").Static<&ParseJsonToLua>("ParseJsonToLua");

    lua.Class<ZipUtility>("VantorClient.ZipUtility")
        .Static<&UnzipData>("UnzipData")
        .Static<&ZipUtility::ZipData>("ZipData")
        .Static<&ZipFileList>("ZipFileList")
        .Static<&UnzipFile>("UnzipFile");

    lua.Class<SqliteTool>("VantorClient.SqliteTool")
        .Constructor<&binding::New<SqliteTool>>()
        .Method<&OpenDB>("OpenDB")
        .Method<&SqliteTool::CloseDB>("CloseDB")
        .Method<&RunSql<&SqliteTool::ExecuteQuery>>("ExecuteQuery")
        .Method<&RunSql<&SqliteTool::ExecuteCmd>>("ExecuteCmd");

    lua.Class<SqliteReader>("VantorClient.SqliteReader")
        .Method<&SqliteReader::Read>("Read")
        .Method<&SqliteReader::GetString>("GetString")
        .Method<&SqliteReader::GetInt32>("GetInt32")
        .Method<&SqliteReader::Close>("Close");
}

} // namespace vantor
