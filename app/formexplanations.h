#pragma once

#include <QCoreApplication>

namespace Ui {
class PluginMW;
}

// The tooltips of the window's form: the labels are short to fit their fixed places, and
// these say what they stand for; on Linux also what the program box says of the embedded
// drawing host. In the language now installed; the texts are the window's own.
class FormExplanations
{
    Q_DECLARE_TR_FUNCTIONS(PluginMW)

public:
    static void apply(Ui::PluginMW &ui);

private:
    static void explainProgram(Ui::PluginMW &ui);
    static void explainMarks(Ui::PluginMW &ui);
    static void explainCutting(Ui::PluginMW &ui);
};
