/*
 * Wraps a transparent juce::TextEditor in a pill-shaped background and turns its Return,
 * focus-loss and Escape events into a commit of the typed text or a revert to the last committed
 * one. setText shows a text without calling onTextCommitted, but still records it as committed.
 * commit calls onTextCommitted only when the text differs from that record. Every path ends in
 * resetCaret, which clears the selection and passes the keys to the nearest ancestor that wants
 * them. fitFont shrinks the font until the text fits, and resized runs it again.
 */
#include "FlatTextEditor.h"

#include "style/Palette.h"
#include "style/Typefaces.h"

FlatTextEditor::FlatTextEditor (juce::Colour background, juce::Colour text)
    : backgroundColour (background), textColour (text), font (Typefaces::getFont (16.0f, juce::Font::bold))
{
    addAndMakeVisible (editor);
    editor.setFont (font);

    // The editor's own background and outlines are made invisible, so only the pill drawn in paint
    // shows behind the text.
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::textColourId, textColour);
    editor.setColour (juce::TextEditor::highlightColourId, textColour);
    editor.setColour (juce::CaretComponent::caretColourId, textColour);
    editor.setColour (juce::TextEditor::highlightedTextColourId, Palette::selectedText);

    editor.setJustification (juce::Justification::centred);
    editor.setSelectAllWhenFocused (true);

    // A commit from Return gives the focus away, which can then fire onFocusLost too; that second
    // commit finds the text unchanged and reports nothing.
    editor.onReturnKey = [this] { commit(); };
    editor.onFocusLost = [this] { commit(); };
    editor.onEscapeKey = [this] { revert(); };
}

void FlatTextEditor::setText (const juce::String& text)
{
    // An unchanged text is not set again, so the font is refitted only when the shown text
    // changes.
    if (text != lastCommittedText)
    {
        editor.setText (text, juce::dontSendNotification);
        lastCommittedText = text;
        fitFont();
    }

    resetCaret();
}

void FlatTextEditor::commit()
{
    const auto text = editor.getText();

    if (text != lastCommittedText)
    {
        // Remembered first: the owner may answer by showing a text of its own.
        lastCommittedText = text;

        if (onTextCommitted != nullptr)
            onTextCommitted (text);
    }

    resetCaret();
}

void FlatTextEditor::revert()
{
    editor.setText (lastCommittedText, juce::dontSendNotification);
    resetCaret();
}

void FlatTextEditor::resetCaret()
{
    editor.setCaretPosition (0);
    editor.setHighlightedRegion ({});

    // Give up the focus, but never take it from another component when we did not have it.
    if (editor.hasKeyboardFocus (true))
        giveFocusBack();
}

// The keys go back to the nearest enclosing component that takes them, such as the main content
// whose arrows step through the chase, and never on to the next field.
void FlatTextEditor::giveFocusBack()
{
    for (auto* owner = getParentComponent(); owner != nullptr; owner = owner->getParentComponent())
    {
        if (owner->getWantsKeyboardFocus())
        {
            owner->grabKeyboardFocus();
            return;
        }
    }

    editor.giveAwayKeyboardFocus();
}

void FlatTextEditor::fitFont()
{
    const auto fullHeight = (float) getHeight();
    auto applyHeight = [this] (float height)
    {
        // The clamp keeps a zero-height component from setting a zero or negative font height.
        font.setHeight (juce::jlimit (0.1f, 10000.0f, height));
        editor.applyFontToAllText (font);
    };

    applyHeight (fullHeight * 0.666f);

    // The room for the text is the editor's width less half its height, leaving space for the
    // rounded ends.
    const auto limit = (float) (editor.getWidth() - editor.getHeight() / 2);

    // The height starts at 0.666 of the component and shrinks by 0.9 per pass: 0.599, 0.539,
    // 0.485, 0.437, 0.393. Once the factor drops to 0.4 or below the loop stops, even if the text
    // still overflows.
    for (auto factor = 0.666f; font.getStringWidthFloat (editor.getText()) > limit && factor > 0.4f;)
    {
        factor *= 0.9f;
        applyHeight (fullHeight * factor);
    }

    // The editor is 1.25 times the font height, centred vertically and then raised by an eighth of
    // its own height.
    const auto editorHeight = (int) (font.getHeight() * 1.25f);
    editor.setBounds (0, (getHeight() - editorHeight) / 2 - (int) (font.getHeight() * 1.25f * 0.125f), getWidth(),
                      editorHeight);
}

void FlatTextEditor::paint (juce::Graphics& g)
{
    g.setColour (backgroundColour);
    // A corner radius of half the height makes both ends fully round.
    g.fillRoundedRectangle (getLocalBounds().toFloat(), (float) getHeight() * 0.5f);
}

void FlatTextEditor::resized()
{
    fitFont();
}
