// The program's start: given a design record it cannot use, it reports what is
// wrong and ends with status 1 before any window exists.
#include "animation/start.h"
#include "runtime/Program.h"
#include "support/DesignFixture.h"
#include "support/RowName.h"

#include "design/DesignRecordWriter.h"
#include "design/ValveDesign.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using design_fixture::Bytes;

namespace {

Bytes cutInHalf() {
    Bytes record = design_fixture::smallValveRecord();
    record.resize(record.size() / 2);
    return record;
}

// Every value sound, but holder 5 carries a stream that is no picture.
Bytes holderFiveUndecodable() {
    std::vector<Bytes> pictures = design_fixture::smallValvePictures();
    pictures[5] = {0xFF, 0xD8, 0x00, 0x00, 0xFF, 0xD9};
    return design::DesignRecordWriter().write(design::valve::designTree(pictures));
}

// Holder 18 left out: the window's fill needs it.
Bytes holderEighteenMissing() {
    auto tree = design::valve::designTree(design_fixture::smallValvePictures());
    // Stored holder 0 first, then by falling index: holder 18 follows holder 0.
    auto& children = tree.window.children;
    children.erase(children.begin() + 2);
    return design::DesignRecordWriter().write(tree);
}

struct Damage {
    const char* what;
    std::function<Bytes()> record;
    const char* named;
};

const Damage kDamage[] = {
    {"record cut in half", cutInHalf, "design record"},
    {"picture that does not decode", holderFiveUndecodable, "picture of holder Image1(5)"},
    {"holder missing", holderEighteenMissing, "picture holder 18 is missing"},
};

// Counts the windows shown from the moment it is installed.
class ShownWindows : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            ++count;
        return false;
    }
};

class DamagedStart : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStart, EndsWithStatusOneBeforeAnyWindowExists) {
    const Bytes record = GetParam().record();
    runtime::Program::resetForTesting();
    std::vector<std::string> errors;
    qsizetype windowsAtTheError = -1;
    ShownWindows shownAfterTheError;
    runtime::Program::setErrorReporter([&](const std::string& message) {
        errors.push_back(message);
        windowsAtTheError = QApplication::topLevelWidgets().size();
        qApp->installEventFilter(&shownAfterTheError);
    });

    char name[] = "brovask_valve";
    const int status = runBrovaskValve(name, record);

    EXPECT_EQ(status, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr(GetParam().named));
    EXPECT_EQ(windowsAtTheError, 0);
    EXPECT_EQ(shownAfterTheError.count, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedStart, testing::ValuesIn(kDamage),
                         testing_support::NameRowsByWhat());

} // namespace
