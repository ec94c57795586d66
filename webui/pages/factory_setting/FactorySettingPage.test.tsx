import { afterEach, describe, expect, it } from 'vitest';
import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { KitProvider } from '../../core/ui/KitProvider.tsx';
import { notices$ } from '../../core/ui/notify.tsx';
import FactorySettingPage from './FactorySettingPage.tsx';
import { parseChoices } from './choices.ts';

const CHOICES = [
  { factory_id: 'FA0001', factory_name: 'PLANT A', classification_id: 'FC001', classification_name: 'HPLC LINE' },
  { factory_id: 'FA0002', factory_name: 'PLANT B', classification_id: 'FC002', classification_name: 'DISSOLUTION' },
];

function renderPage(role: string, list: string | null) {
  localStorage.setItem('UserRole', role);
  localStorage.setItem('access_list', JSON.stringify(['VIEWFIRSTSETTING_FACTORYSETTING']));
  if (list !== null) localStorage.setItem('ListFactory', list);
  render(
    <KitProvider>
      <MemoryRouter initialEntries={['/factory_setting']}>
        <Routes>
          <Route path="/factory_setting" element={<FactorySettingPage />} />
          <Route path="/template" element={<p>template list</p>} />
          <Route path="/403" element={<p>forbidden</p>} />
        </Routes>
      </MemoryRouter>
    </KitProvider>,
  );
}

const noticeTexts = () => notices$.get().map((n) => n.content);

afterEach(() => {
  localStorage.clear();
  notices$.dismissAll();
});

describe('factory choice page', () => {
  it('writes the chosen factory and continues to the templates', async () => {
    renderPage('FA_QC', JSON.stringify(CHOICES));
    expect(noticeTexts()).toEqual(['Please select a Factory first before accessing this menu.']);
    expect(screen.getByRole('heading', { name: 'Factory Selection' })).toBeInTheDocument();
    const proceed = screen.getByRole('button', { name: 'Continue to Application' });
    expect(proceed).toBeDisabled();
    expect(screen.getByText('Please select a Factory to continue')).toBeInTheDocument();

    const user = userEvent.setup();
    await user.click(screen.getByPlaceholderText('Search and select Factory...'));
    await user.click(await screen.findByText('FA0002 - PLANT B'));
    expect(screen.getByTestId('selected-factory')).toHaveTextContent('Factory SelectedFA0002 - PLANT B');
    expect(screen.getByTestId('selected-factory')).toHaveTextContent('FC002 - DISSOLUTION');

    await user.click(proceed);
    expect(screen.getByText('Setting Up Factory')).toBeInTheDocument();
    expect(screen.getByText('Please wait while we configure your factory settings...')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Setting Factory...', hidden: true })).toBeDisabled();
    expect(noticeTexts()).toEqual(['Factory set to PLANT B']);
    expect(
      ['FactoryID', 'FactoryName', 'FactoryClassificationID', 'FactoryClassificationName'].map((k) => localStorage.getItem(k)),
    ).toEqual(['FA0002', 'PLANT B', 'FC002', 'DISSOLUTION']);
    expect(screen.queryByText('template list')).toBeNull();
    await waitFor(() => expect(screen.getByText('template list')).toBeInTheDocument(), { timeout: 2000 });
  });

  it('speaks of machine sets to client roles', async () => {
    renderPage('CLIENT_QC_OPERATOR', JSON.stringify(CHOICES));
    expect(noticeTexts()).toEqual(['Please select a Machine Set first before accessing this menu.']);
    expect(screen.getByRole('heading', { name: 'Machine Set Selection' })).toBeInTheDocument();
    expect(screen.getByText('Choose your machine set to continue to the application')).toBeInTheDocument();
    const user = userEvent.setup();
    await user.click(screen.getByPlaceholderText('Search and select Machine Set...'));
    await user.click(await screen.findByText('FA0001 - PLANT A'));
    expect(screen.getByText('Machine Set Classification')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Continue to Application' }));
    expect(noticeTexts()).toEqual(['Machine Set set to PLANT A']);
  });

  it('offers nothing for an empty list and keeps the button disabled', async () => {
    renderPage('FA_QC', '[]');
    await userEvent.setup().click(screen.getByPlaceholderText('Search and select Factory...'));
    expect(await screen.findByText('No options')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Continue to Application' })).toBeDisabled();
  });

  it('sends a user without the choice id to the forbidden page', async () => {
    localStorage.setItem('access_list', '[]');
    render(
      <MemoryRouter initialEntries={['/factory_setting']}>
        <Routes>
          <Route path="/factory_setting" element={<FactorySettingPage />} />
          <Route path="/403" element={<p>forbidden</p>} />
        </Routes>
      </MemoryRouter>,
    );
    expect(await screen.findByText('forbidden')).toBeInTheDocument();
  });

  it.each([
    [null, 0],
    ['', 0],
    ['not json', 0],
    ['{"factory_id":"FA0001"}', 0],
    [JSON.stringify([...CHOICES, { factory_name: 'no id' }, null]), 2],
  ])('ListFactory %s gives %i choices', (text, count) => {
    expect(parseChoices(text)).toHaveLength(count);
  });
});
