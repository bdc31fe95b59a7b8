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
        .DescribeClass(
            "Web GET and form POST with a time-out of 5 seconds and no retry; one callback runs, in a later frame.")
        .Static<&GetText>("CreateGetRequest")
        .Describe("Gets an http or https address, and calls back with the body as text or with the error.",
                  "url, onSuccess, onFailure")
        .Static<&PostForText>("CreatePostRequest")
        .Describe("Posts a form to an http or https address, and calls back with the body as text or with the error.",
                  "url, form, onSuccess, onFailure")
        .Static<&HttpRequest::CreateGetRequest>("CreateGetRequestRawData")
        .Describe("Gets an http or https address, and calls back with the body's bytes or with the error.",
                  "url, onSuccess, onFailure")
        .Static<&ForScripts<&HttpRequest::CreateGetRequestItor, std::string, BytesCallback, TextCallback>>(
            "CreateGetRequestItor")
        .Describe("The same GET as a routine to run; nothing is sent before its first step.",
                  "url, onSuccess, onFailure")
        .Static<&ForScripts<&HttpRequest::CreatePostRequestItor, std::string, const engine::WebForm&, BytesCallback,
                            TextCallback>>("CreatePostRequestItor")
        .Describe("The form POST as a routine to run; nothing is sent before its first step.",
                  "url, form, onSuccess, onFailure");

    lua.Class<FileUtils>("VantorClient.FileUtils")
        .DescribeClass("Reads files of the application by path, and joins paths.")
        .Static<&FileUtils::GetFileData>("GetFileData")
        .Describe("The bytes of a file, waiting for them; none on a failure.", "path")
        .Static<&FileUtils::GetFileDataString>("GetFileDataString")
        .Describe("The text of a file, waiting for it; \"[]\" on a failure.", "path")
        .Static<&FileUtils::GetFileDataAsync>("GetFileDataAsync")
        .Describe("Reads a file in the background and calls back with its bytes; a failure is logged and the callback "
                  "not called.",
                  "path, callback")
        .Static<&ForScripts<&FileUtils::GetFileDataAyncIter, std::string_view, BytesCallback>>("GetFileDataAyncIter")
        .Describe("The same read as a routine to run.", "path, callback")
        .Static<&FileUtils::CombinePath>("CombinePath")
        .Describe(
            "Joins two paths with one \"/\", turning backslashes into slashes; an absolute second path stands alone.",
            "first, second");

    lua.Class<JsonConverter>("VantorClient.JsonConverter")
        .DescribeClass("Turns JSON text into Lua tables.")
        .Static<&ParseJsonToLua>("ParseJsonToLua")
        .Describe(
            "The value of a JSON text as Lua tables, strings, numbers and flags; nothing for text that is not JSON.",
            "text");

    lua.Class<ZipUtility>("VantorClient.ZipUtility")
        .DescribeClass("BZip2 streams in memory, and zip archives of files.")
        .Static<&UnzipData>("UnzipData")
        .Describe("The bytes of a BZip2 stream, or nil after a log line unless the stream is sound.", "compressed")
        .Static<&ZipUtility::ZipData>("ZipData")
        .Describe("The bytes compressed as a BZip2 stream.", "data")
        .Static<&ZipFileList>("ZipFileList")
        .Describe("Archives files and folders under their own names, leaving out what the filter answers true for; "
                  "false if one cannot be read.",
                  "paths, archivePath, password, filter")
        .Static<&UnzipFile>("UnzipFile")
        .Describe(
            "Extracts an archive into a folder whole, or writes nothing and gives false: for a damaged entry, one "
            "that would land outside or on the client's own files, or more than 256 MiB or the room there.",
            "archivePath, folder, password");

    lua.Class<SqliteTool>("VantorClient.SqliteTool")
        .DescribeClass("A connection to an SQLite database file, with commands and queries that take bound values.")
        .Constructor<&binding::New<SqliteTool>>()
        .Describe("Makes a closed tool.")
        .Method<&OpenDB>("OpenDB")
        .Describe(
            "Opens, or makes, the database at \"URI=file:\" and a path, never a link or one of the client's own; a "
            "failure is logged and leaves it closed.",
            "connection")
        .Method<&SqliteTool::CloseDB>("CloseDB")
        .Describe("Closes the reader of the last query and the database; again does nothing.")
        .Method<&RunSql<&SqliteTool::ExecuteQuery>>("ExecuteQuery")
        .Describe("Runs the statements with values bound to their \"?\" in order, and gives a reader of the last one's "
                  "rows; an error has SQLite's message.",
                  "sql, ...")
        .Method<&RunSql<&SqliteTool::ExecuteCmd>>("ExecuteCmd")
        .Describe("Runs the statements to their end with values bound to their \"?\"; false if all were queries.",
                  "sql, ...");

    lua.Class<SqliteReader>("VantorClient.SqliteReader")
        .DescribeClass("The rows of a query, read one at a time.")
        .Method<&SqliteReader::Read>("Read")
        .Describe("Moves to the next row, the first time to the first; false when there is none.")
        .Method<&SqliteReader::GetString>("GetString")
        .Describe("A column of the row as text, from 0; NULL reads as the empty text.", "column")
        .Method<&SqliteReader::GetInt32>("GetInt32")
        .Describe("A column of the row as an integer, from 0; NULL reads as 0, and a value beyond 32 bits is an error.",
                  "column")
        .Method<&SqliteReader::Close>("Close")
        .Describe("Ends the reading.");
}

} // namespace vantor
