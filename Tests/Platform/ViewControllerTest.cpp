/*
 * Checks the order in which a view controller and its children hear of loading, appearing and
 * disappearing, and that a controller may be deleted from within such a call. Recorder appends a
 * word such as "p.will" to a shared log for each step, so one string comparison covers which steps
 * came, in what order and how often.
 */
#include "Platform/View/ViewController.h"

#include <gmock/gmock.h>

namespace kivo::test {

namespace {

class Recorder final : public ViewController {
public:
    Recorder(std::string name, std::string& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    std::function<void()> onDidAppear = [] {};

private:
    void viewDidLoad() override { note("load"); }
    void viewWillAppear() override { note("will"); }
    void viewWillDisappear() override { note("leaving"); }
    void viewDidDisappear() override { note("gone"); }
    void viewDidAppear() override
    {
        note("did");
        // The callback may delete this object and onDidAppear with it, so a copy is run and no
        // member is touched afterwards.
        const auto callback = onDidAppear;
        callback();
    }

    void note(const std::string& event) { m_log += m_name + '.' + event + ' '; }

    std::string m_name;
    // A reference, so the log has to outlive its recorders.
    std::string& m_log;
};

} // namespace

TEST(ViewController, TellsItselfAndItsChildrenOfEachStepOnce)
{
    std::string log;
    Recorder parent("p", log);
    parent.addChild(new Recorder("a", log));

    // An end without a beginning, like the repeated beginning below, must leave no trace in the
    // log.
    parent.endAppearance();
    parent.beginAppearance();
    parent.beginAppearance();
    parent.endAppearance();
    EXPECT_EQ(std::exchange(log, {}), "p.load p.will a.load a.will p.did a.did ");

    // The parent is already visible, so the new child goes through all three steps at once.
    parent.addChild(new Recorder("b", log));
    EXPECT_EQ(std::exchange(log, {}), "b.load b.will b.did ");

    parent.beginDisappearance();
    parent.endDisappearance();
    parent.endDisappearance();
    EXPECT_EQ(log, "p.leaving a.leaving b.leaving p.gone a.gone b.gone ");
}

TEST(ViewController, MayBeDestroyedByItsOwnCallbackAndTakesItsViewAlong)
{
    std::string log;
    auto* parent = new Recorder("p", log);
    parent->addChild(new Recorder("a", log));
    parent->onDidAppear = [parent] { delete parent; };
    const QPointer view = parent->view();

    parent->beginAppearance();
    parent->endAppearance();

    // There is no "a.did": the parent was deleted in its own step, before the child's turn.
    EXPECT_EQ(log, "p.load p.will a.load a.will p.did ");
    EXPECT_TRUE(view.isNull());
}

} // namespace kivo::test
