#pragma once

#include "cutdata/cutpath.h"

#include <QString>

#include <optional>

enum class CutMode
{
    BlankCut,
    RegisteredCut,
};

// "IN;PA;SP1;", the path texts, "PU;".
QString writeCreaseSection(const CutPathList &paths);
// "SP2;", the path texts, "PU;!PG;".
QString writeCutSection(const CutPathList &paths);

// The whole job text: header "SD;MD0,0,<first>,<second>,<mode>", the optional
// ";CB<count>", ";", the crease section (registered cut only), the cut section, ";".
QString composeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const QString &creaseSection,
    const QString &cutSection);
