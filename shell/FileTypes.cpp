#include "FileTypes.h"

#include <string>

namespace tamrix {

std::vector<std::shared_ptr<fw::FileType>> FileTypes::pAllFileTypes;
std::shared_ptr<fw::FileType> FileTypes::pText;
std::shared_ptr<fw::FileType> FileTypes::pUntitledType;

namespace {

struct FileTypeValues
{
    const char *Name;
    const char *MacType;
    const char *MacCreator;
};

// Each type is registered only once all its values are set.
void setUp(fw::FileType &type, const FileTypeValues &values)
{
    type.setName(values.Name);
    type.setExtensions("");
    type.setMacType(values.MacType);
    type.setMacCreator(values.MacCreator);
    type.setMimeType("");
    type.setImported(true);
    type.setConformsTo("");
}

} // namespace

std::shared_ptr<fw::FileType> FileTypes::Text()
{
    return pText;
}

std::shared_ptr<fw::FileType> FileTypes::UntitledType()
{
    return pUntitledType;
}

void FileTypes::Initialize()
{
    pText = std::make_shared<fw::FileType>();
    setUp(*pText, {"text", "TEXT", "R*ch"});
    pAllFileTypes.push_back(pText);
    static_cast<void>(static_cast<std::string>(*Text()));

    pUntitledType = std::make_shared<fw::FileType>();
    setUp(*pUntitledType, {"", "", ""});
    pAllFileTypes.push_back(pUntitledType);
    static_cast<void>(static_cast<std::string>(*UntitledType()));
}

const std::vector<std::shared_ptr<fw::FileType>> &FileTypes::allFileTypes()
{
    return pAllFileTypes;
}

void FileTypes::reset()
{
    pAllFileTypes.clear();
    pText.reset();
    pUntitledType.reset();
}

} // namespace tamrix
