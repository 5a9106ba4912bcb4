// render(): the page from the model, the language's words first.

// The page's own words `say` in `lang`, wherever an element names one, and
// the document's language and title. A word that `say` lacks (there is no
// trace yet) stays as the page came.
function showLanguage(lang, say) {
  shown.say = say;
  document.documentElement.lang = lang;
  if (say.title) document.title = say.title;
  for (const e of document.querySelectorAll("[data-word]")) {
    if (say[e.dataset.word] !== undefined) setText(e, say[e.dataset.word]);
  }
  for (const e of document.querySelectorAll("[data-word-label]")) {
    if (say[e.dataset.wordLabel] !== undefined) {
      setAttribute(e, "aria-label", say[e.dataset.wordLabel]);
    }
  }
  $("lang").value = lang;
}

// Writes the page from the model; reads nothing back from it but layout.
function render(m) {
  const say = wordsIn(m.trace || m.own, m.lang);
  if (shown.say !== say) {
    showLanguage(m.lang, say);
    shown.trace = undefined; // its rows, labels and words again
  }
  if (m.trace !== shown.trace) buildRows(m.trace, m.lang);
  // A step's cells, texts and marks depend on the trace and the step alone.
  const step = m.trace ? m.step : undefined;
  const from = shown.step;
  const moved = from !== step;
  shown.step = step;
  if (m.trace && moved) renderStep(m);
  else if (!m.trace && m.started) {
    showSentence(spoken(m.lang, ["nothing", m.module.problem], say));
  }
  setAttribute(slider, "disabled", m.trace ? null : "");
  // Also when the slider moved onto a question: it goes back to the figure's step.
  if (m.trace && slider.value !== String(m.step + 1)) slider.value = String(m.step + 1);

  for (const field of ["keys", "range"]) {
    if (shown.fields[field] !== m.fields[field]) {
      inputs[field].value = shown.fields[field] = m.fields[field];
    }
    const error = m.error && m.error.field === field ? spoken(m.lang, m.error.message, say) : "";
    setText(errorBoxes[field], error);
    setAttribute(inputs[field], "aria-invalid", error ? "true" : null);
  }
  // Folded: the keys stay named in the intro, the form behind Change keys.
  setAttribute($("input"), "hidden", m.folded ? "" : null);
  setAttribute($("change-keys"), "hidden", m.folded ? null : "");
  setAttribute($("change-keys"), "aria-expanded", m.folded ? "false" : "true");
  setAttribute(document.body, "data-present", m.present ? "" : null);
  setAttribute(document.body, "data-why", m.why ? "" : null);
  setAttribute($("why"), "aria-pressed", m.why ? "true" : "false");
  // A phone's menu, opened: at the top of the page, where its controls are.
  setAttribute(document.body, "data-menu", m.menu ? "" : null);
  setAttribute($("menu"), "aria-expanded", m.menu ? "true" : "false");
  if (shown.menu !== m.menu) {
    shown.menu = m.menu;
    if (m.menu) window.scrollTo(0, 0);
  }
  setAttribute($("blank"), "hidden", m.blank ? null : "");
  setAttribute($("blank"), "class", m.blank || "");
  setAttribute($("present"), "aria-pressed", m.present ? "true" : "false");
  // Keys refused: the figure still shows the trace before them, and says so.
  const still = m.error && m.trace ? m.trace.words[m.lang].stillShown : "";
  setText($("still-shown"), still);
  setAttribute($("still-shown"), "hidden", still ? null : "");
  const play = $("play");
  if (say.play) {
    setText(play, say[m.playing ? "pause" : "play"]);
    setAttribute(play, "aria-label", say[m.playing ? "pauseLabel" : "playLabel"]);
  }
  setAttribute(play, "aria-pressed", m.playing ? "true" : "false");
  if (shown.speed !== m.speed) $("speed").value = String(shown.speed = m.speed);
  if (shown.focus !== m.focus) {
    shown.focus = m.focus;
    // Practice keeps the figure where the answer left it in view.
    // Not scrolled to: the page stays where the step put it.
    slider.focus({ preventScroll: true });
  }
  renderPractice(m);
  renderPlacement(m);

  // Layout, once a step or a question: the cells it is about into view,
  // with the sentence and so the question under it, the arrow, and the
  // key that travels along it.
  const question = m.asking + "/" + m.choosing;
  if (moved || shown.question !== question) {
    shown.question = question;
    placeMarks(m);
  }
  if (moved) travel(m, from);
}
